#include "Orvane/records/alarm/AlarmHostKORVACapability.h"

#include "Orvane/core/Text.h"
#include "core/JsonReader.h"
#include "core/Request.h"
#include "records/alarm/CapabilityFetches.h"

namespace Orvane {
namespace {

void ReadSubSystem(json::Reader cap, SubSysOperateCapability& out) {
  const auto readArmTypes = [](json::Reader armType, std::vector<std::string>& types) {
    SplitByComma(types, armType["@opt"].As<std::string>());
  };
  cap.Read("isSptArm", out.isSptArm)
      .Read("armType", out.armType, readArmTypes, json::kIfPresent)
      .Read("isSptDisarm", out.isSptDisarm)
      .Read("isSptClearAlarm", out.isSptClearAlarm)
      .Read("isSptStatus", out.isSptStatus);
  out.present = true;
}

void ReadZone(json::Reader cap, ZoneOperateCapability& out) {
  cap.Read("isSptBypass", out.isSptBypass)
      .Read("isSptBypassBatch", out.isSptBypassBatch)
      .Read("isSptBypassRecover", out.isSptBypassRecover)
      .Read("isSptBypassRecoverBatch", out.isSptBypassRecoverBatch);
  out.present = true;
}

template <class Record>
bool FetchWithText(Record& out, unsigned int& error, int userId, const char* line, Where where) {
  out = Record();
  request::Reply reply = request::Send(error, userId, request::Line(line), {}, where);
  if (!reply) return false;
  out.Parse(reply.text);
  out.replyText = std::move(reply.text);
  return true;
}

}  // namespace

void AlarmHostKORVACapability::Parse(const std::string& text) {
  const auto read = [&](json::Reader root) {
    root["SecurityCPCap"]
        .With(json::kIfPresent)
        .Read("partitionNum", partitionNum)
        .Read("localZoneNum", localZoneNum)
        .Read("extendZoneNum", extendZoneNum)
        .Read("wirelessZoneNum", wirelessZoneNum)
        .Read("localRelayNum", localRelayNum)
        .Read("extendRelayNum", extendRelayNum)
        .Read("wirelessRelayNum", wirelessRelayNum)
        .Read("repeater", repeater)
        .Read("sirenNum", sirenNum)
        .Read("userNum", userNum)
        .Read("ARCNum", arcNum)
        .Read("phoneNum", phoneNum)
        .Read("outputModNum", outputModNum)
        .Read("isSptLogSearch", isSptLogSearch)
        .Read("isSptConfiguration", isSptConfiguration)
        .Read("isSptControl", isSptControl)
        .Read("isSptStatus", isSptStatus)
        .Read("isSptPaceTest", isSptPaceTest)
        .Read("isSptStandardCfg", isSptStandardCfg)
        .Read("isSptBatchArm", isSptBatchArm);
    present = true;
  };
  json::ReadReply(text, jsonStatus, read, json::kEmptyKeepsStatus);
}

void SubSysOperateCapability::Parse(const Json::Value& value) {
  json::ReadValue(value, *this, ReadSubSystem, json::kStopAtNullRoot);
}

void ZoneOperateCapability::Parse(const Json::Value& value) {
  json::ReadValue(value, *this, ReadZone, json::kStopAtNullRoot);
}

void AlarmHostOperateKORVACapability::Parse(const std::string& text) {
  const auto read = [&](json::Reader root) {
    const json::Reader cap = root["HostControlCap"];
    if (!cap.IsPresent()) return;
    cap.Read("SubSysCap", subSysCap, ReadSubSystem, json::kIfPresent)
        .Read("ZoneCap", zoneCap, ReadZone, json::kIfPresent)
        .Read("isSptOutputsCtrl", isSptOutputsCtrl)
        .Read("isSptOutputsCtrlBatch", isSptOutputsCtrlBatch)
        .Read("isSptRadarFieldPreviewCtrl", isSptRadarFieldPreviewCtrl);
    present = true;
  };
  json::ReadReply(text, jsonStatus, read, json::kEmptyKeepsStatus);
}

void AlarmHostStatusKORVACapability::Parse(const std::string& text) {
  const auto read = [&](json::Reader root) {
    const json::Reader cap = root["HostStatusCap"];
    if (!cap.IsPresent()) return;
    cap.Read("isSptZones", isSptZones)
        .Read("isSptSubSystems", isSptSubSystems)
        .Read("isSptExDev", isSptExDev)
        .Read("isSptBatteries", isSptBatteries)
        .Read("isSptCommunication", isSptCommunication)
        .Read("isSptAllHost", isSptAllHost);
    present = true;
  };
  json::ReadReply(text, jsonStatus, read, json::kEmptyKeepsStatus);
}

bool FetchAlarmHostCapability(AlarmHostKORVACapability& out, unsigned int& error, int userId,
                              Where where) {
  return FetchWithText(out, error, userId, "GET /KORVA/SecurityCP/capabilities?format=json\r\n",
                       where);
}

bool FetchAlarmHostCapability(AlarmHostOperateKORVACapability& out, unsigned int& error, int userId,
                              Where where) {
  return FetchWithText(out, error, userId,
                       "GET /KORVA/SecurityCP/control/capabilities?format=json\r\n", where);
}

bool FetchAlarmHostCapability(AlarmHostStatusKORVACapability& out, unsigned int& error, int userId,
                              Where where) {
  return FetchWithText(out, error, userId,
                       "GET /KORVA/SecurityCP/status/capabilities?format=json\r\n", where);
}

}  // namespace Orvane
