#pragma once

#include "core/XmlReader.h"

namespace Orvane {

/// Reads the fields that both records of a video input have, and gives the cursor for any others.
template <class Input>
xml::Cursor ReadVideoInput(xml::Cursor fields, Input& out) {
  return fields.Read("id", out.id)
      .Read("inputPort", out.inputPort)
      .Read("videoInputEnabled", out.videoInputEnabled)
      .Read("name", out.name)
      .Read("videoFormat", out.videoFormat)
      .Read("portType", out.portType)
      .Read("resDesc", out.resDesc)
      .Read("channelType", out.channelType)
      .Read("channelDescription", out.channelDescription);
}

}  // namespace Orvane
