#pragma once

#include "core/XmlReader.h"
#include "core/XmlUnsigned.h"

namespace Orvane {

/// Reads any of the records that hold one extension field of a person.
template <class Field>
void ReadPersonInfoField(xmlNode* first, Field& out) {
  xml::Siblings(first, out.present)
      .Read("id", out.id, xml::kAsUnsigned)
      .Read("enable", out.enable, xml::kOnlyTrue)
      .Read("name", out.name)
      .Read("value", out.value);
}

}  // namespace Orvane
