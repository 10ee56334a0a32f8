#pragma once

// The fetches of an alarm host's JSON capabilities, which `AlarmHostAbility` and `JsonCapApp` both
// offer. Each is true once the device has answered, and logs under the operation that `where`
// names.

#include "Orvane/records/alarm/AlarmHostKORVACapability.h"
#include "core/Log.h"

namespace Orvane {

bool FetchAlarmHostCapability(AlarmHostKORVACapability& out, unsigned int& error, int userId,
                              Where where);
bool FetchAlarmHostCapability(AlarmHostOperateKORVACapability& out, unsigned int& error, int userId,
                              Where where);
bool FetchAlarmHostCapability(AlarmHostStatusKORVACapability& out, unsigned int& error, int userId,
                              Where where);

}  // namespace Orvane
