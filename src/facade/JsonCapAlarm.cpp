#include "Orvane/facade/JsonCapApp.h"
#include "records/alarm/CapabilityFetches.h"

namespace Orvane {

bool JsonCapApp::GetAlarmHostKORVACapability(AlarmHostKORVACapability& out, unsigned int& error,
                                             int userId) {
  return FetchAlarmHostCapability(out, error, userId, Where::current());
}

bool JsonCapApp::GetAlarmHostOperateCapability(AlarmHostOperateKORVACapability& out,
                                               unsigned int& error, int userId) {
  return FetchAlarmHostCapability(out, error, userId, Where::current());
}

bool JsonCapApp::GetAlarmHostStatusCapability(AlarmHostStatusKORVACapability& out,
                                              unsigned int& error, int userId) {
  return FetchAlarmHostCapability(out, error, userId, Where::current());
}

}  // namespace Orvane
