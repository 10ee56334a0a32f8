#pragma once

#include "Base/TimeUtil.h"
#include "Orvane/core/XmlNodes.h"

namespace Orvane {

/// Reads the ISO 8601 time of a pushed alarm as seconds since 1970.
inline void ReadAlarmTime(xmlNode* element, long long& seconds) {
  seconds = Base::TimeUtil::ISODatetime2TimeT(GetNodeString(element));
}

}  // namespace Orvane
