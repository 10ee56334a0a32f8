#pragma once

#include "core/JsonReader.h"

namespace Orvane {

/// Reads the keys with which a detection event begins, each only if present, and gives back a view
/// with the same guard for the event's own keys.
template <class Event>
json::Reader ReadEventHeader(json::Reader root, Event& out) {
  return root.With(json::kIfPresent)
      .Read("ipAddress", out.ipAddress)
      .Read("portNo", out.portNo)
      .Read("protocol", out.protocol)
      .Read("channelID", out.channelID)
      .Read("dateTime", out.dateTime)
      .Read("activePostCount", out.activePostCount)
      .Read("eventType", out.eventType)
      .Read("eventState", out.eventState)
      .Read("eventDescription", out.eventDescription);
}

}  // namespace Orvane
