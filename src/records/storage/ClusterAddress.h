#pragma once

#include "core/XmlReader.h"

namespace Orvane {

/// Starts a record of a cluster with its address, and gives the cursor for the fields that follow.
template <class Record>
xml::Cursor ReadClusterAddress(xmlNode* first, Record& out) {
  bool hasIpv4 = false;
  xml::Cursor fields = xml::Siblings(first, out.present);
  fields.Read("ipVersion", out.ipVersion).Read("ipAddress", out.ipAddress).NoteFound(hasIpv4);
  if (!hasIpv4) fields.Read("ipv6Address", out.ipAddress);
  return fields;
}

}  // namespace Orvane
