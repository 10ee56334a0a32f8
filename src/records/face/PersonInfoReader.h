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

/// Reads what every search tells of a person after naming the library, and gives back the cursor.
template <class Person>
xml::Cursor ReadLibraryPerson(xml::Cursor fields, Person& out) {
  return fields.Read("thresholdValue", out.thresholdValue)
      .Read("bornTime", out.bornTime)
      .Read("name", out.name)
      .Read("sex", out.sex)
      .Read("province", out.province)
      .Read("city", out.city)
      .Read("certificateType", out.certificateType)
      .Read("certificateNumber", out.certificateNumber)
      .Read("picURL", out.picURL)
      .Read("PID", out.pid);
}

}  // namespace Orvane
