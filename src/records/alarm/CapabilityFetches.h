#pragma once

// The fetches of an alarm host's JSON capabilities, which `AlarmHostAbility` and `JsonCapApp` both
// offer. Each is true once the device has answered.

#include "Orvane/records/alarm/AlarmHostKORVACapability.h"
#include "core/Log.h"

namespace Orvane {

bool FetchAlarmHostCapability(AlarmHostKORVACapability& out, unsigned int& error, int userId,
                              Where where = Where::current());
bool FetchAlarmHostCapability(AlarmHostOperateKORVACapability& out, unsigned int& error, int userId,
                              Where where = Where::current());
bool FetchAlarmHostCapability(AlarmHostStatusKORVACapability& out, unsigned int& error, int userId,
                              Where where = Where::current());

}  // namespace Orvane
