#include <map>

#include "Orvane/records/alarm/AlarmHostAbility.h"
#include "Orvane/records/alarm/ControlCap.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kXmlForm[] = R"(<AlarmHostAbility>
  <Zone>
    <ZoneConfig><enabled>true</enabled><zoneType opt="instant,delay"/></ZoneConfig>
    <ZoneArmDisarm><enabled>true</enabled></ZoneArmDisarm>
    <ZoneBypass><disable>true</disable></ZoneBypass>
    <emergencyCallZone opt="1"/><consultZone opt="2"/>
  </Zone>
  <assistantControl opt="lock"/>
  <SubSystem>
    <subSystemNo opt="1,0xffffffff,2,0xffffffff"/><subSystemArmType opt="stay"/>
    <SubSystemDisarm><enabled>true</enabled></SubSystemDisarm>
    <SubSystemClearAlarm><enabled>false</enabled></SubSystemClearAlarm>
    <SubSystemGroupBypass><enabled>1</enabled></SubSystemGroupBypass>
  </SubSystem>
</AlarmHostAbility>)";

constexpr char kHost[] = R"({"statusCode": 1, "SecurityCPCap": {
  "partitionNum": 1, "localZoneNum": 2, "extendZoneNum": 3, "wirelessZoneNum": 4,
  "localRelayNum": 5, "extendRelayNum": 6, "wirelessRelayNum": 7, "repeater": 8, "sirenNum": 9,
  "userNum": 10, "ARCNum": 11, "phoneNum": 12, "outputModNum": 13.9, "isSptStatus": 2}})";

constexpr char kControl[] = R"({"HostControlCap": {
  "SubSysCap": {"isSptArm": true, "armType": {"@opt": "stay,,away"}, "isSptBatchArm": 1},
  "ZoneCap": {"isSptBypass": true}, "isSptOutputsCtrl": 0, "isSptOutputsCtrlBatch": false,
  "isSptSubSysFaultConfirm": true, "isSptSirenCtrl": true, "sirenCtrlType": ["open", 2]}})";

constexpr char kStatus[] = R"({"HostStatusCap": {"isSptZones": true}})";

constexpr char kHostLine[] = "GET /KORVA/SecurityCP/capabilities?format=json\r\n";
constexpr char kControlLine[] = "GET /KORVA/SecurityCP/control/capabilities?format=json\r\n";
constexpr char kStatusLine[] = "GET /KORVA/SecurityCP/status/capabilities?format=json\r\n";

/// Checks that each key, alone in the object `wrapper` or at the top level, sets only its own flag.
template <class Record>
void ExpectFlags(const std::string& wrapper, const std::map<std::string, bool Record::*>& flags) {
  for (const auto& [key, ignored] : flags) {
    const std::string object = "{\"" + key + "\": true}";
    Record record;
    if constexpr (requires { record.replyText; }) {
      record.Parse("{\"" + wrapper + "\": " + object + "}");
    } else {
      record.Parse(JsonFixture(object).Value());
    }
    EXPECT_TRUE(record.present);
    for (const auto& [name, flag] : flags) EXPECT_EQ(record.*flag, name == key) << key;
  }
}

TEST(AlarmHostAbility, FetchesTheXmlForm) {
  AlarmHostAbility ability;
  const Observed seen =
      Answered(Into(ability, AlarmHostAbility::GetAlarmHostAbility, false), kXmlForm);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.error, kUntouched);
  EXPECT_EQ(seen.Sent().command, 17U);
  EXPECT_EQ(seen.Sent().body, R"(<AlarmHostAbility version="2.0"></AlarmHostAbility>)");
  EXPECT_TRUE(ability.present);
  EXPECT_EQ(ability.replyText, kXmlForm);
  EXPECT_TRUE(ability.zone.zoneConfig.enabled);
  EXPECT_EQ(ability.zone.zoneConfig.zoneType.opt, Texts("instant", "delay"));
  EXPECT_TRUE(ability.zone.zoneArmDisarm.enabled);
  EXPECT_TRUE(ability.zone.zoneBypass.disable);
  EXPECT_EQ(ability.zone.emergencyCallZone.opt, Texts("1"));
  EXPECT_EQ(ability.zone.consultZone.opt, Texts("2"));
  EXPECT_EQ(ability.assistantControl.opt, Texts("lock"));
  EXPECT_EQ(ability.subSystem.subSystemNum, 3) << "the marker is taken off only once";
  EXPECT_EQ(ability.subSystem.subSystemArmType.opt, Texts("stay"));
  EXPECT_TRUE(ability.subSystem.subSystemDisarm.enabled);
  EXPECT_TRUE(ability.subSystem.subSystemClearAlarm.present);
  EXPECT_FALSE(ability.subSystem.subSystemClearAlarm.enabled);
  EXPECT_TRUE(ability.subSystem.subSystemGroupBypass.enabled);
  SurvivesDamage<AlarmHostAbility>(kXmlForm);
}

TEST(AlarmHostAbility, AFailedXmlFetchKeepsTheRecord) {
  AlarmHostAbility ability(kXmlForm);
  ability.isJson = true;
  unsigned int error = kUntouched;
  EXPECT_FALSE(AlarmHostAbility::GetAlarmHostAbility(ability, error, -1, false));
  EXPECT_EQ(error, kUntouched);
  EXPECT_FALSE(ability.isJson);

  const Observed seen = ExpectGrowth(Into(ability, AlarmHostAbility::GetAlarmHostAbility, false),
                                     {.step = 8192, .limit = 819200, .extendedErrors = true});
  EXPECT_EQ(seen.errors, Texts("[KVD]Failure to CCapabilityApp::GetAlarmHostAbility, userID = "
                               "[user], error code = [43]"));
  EXPECT_TRUE(ability.present);
}

TEST(AlarmHostAbility, FetchesTheJsonForm) {
  SimulatedDevice device;
  device.On(kHostLine, {kHost}).On(kControlLine, {kControl}).On(kStatusLine, {kStatus});
  AlarmHostAbility ability(kXmlForm);
  const Observed seen = Observe(Into(ability, AlarmHostAbility::GetAlarmHostAbility, true), device);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.error, 0U);
  EXPECT_EQ(seen.Sent().line, kHostLine);
  EXPECT_TRUE(ability.isJson);
  EXPECT_FALSE(ability.present);
  const AlarmHostKORVACapability& host = ability.capability;
  EXPECT_EQ(List(host.partitionNum, host.localZoneNum, host.extendZoneNum, host.wirelessZoneNum,
                 host.localRelayNum, host.extendRelayNum, host.wirelessRelayNum, host.repeater,
                 host.sirenNum, host.userNum, host.arcNum, host.phoneNum, host.outputModNum),
            List(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13));
  EXPECT_EQ(host.jsonStatus.statusCode, 1);
  EXPECT_EQ(host.replyText, kHost);
  EXPECT_EQ(ability.operateCapability.subSysCap.armType, Texts("stay", "away"));
  EXPECT_TRUE(ability.operateCapability.zoneCap.isSptBypass);
  EXPECT_TRUE(ability.statusCapability.isSptZones);
  SurvivesDamage<AlarmHostKORVACapability>(kHost);
  SurvivesDamage<AlarmHostOperateKORVACapability>(kControl);
  SurvivesDamage<AlarmHostStatusKORVACapability>(kStatus);
}

TEST(AlarmHostAbility, OneJsonAnswerIsEnoughAndTheLastErrorCounts) {
  AlarmHostAbility ability;
  const Operation fetch = Into(ability, AlarmHostAbility::GetAlarmHostAbility, true);
  for (const std::string& line : Texts(kHostLine, kControlLine, kStatusLine)) {
    SimulatedDevice device;
    device.On(line, {"{}"}).Always({.error = 1000});
    const Observed seen = Observe(fetch, device);
    EXPECT_TRUE(seen.result) << line;
    EXPECT_EQ(seen.error, line == kStatusLine ? 0U : 1000U) << line;
  }

  const Observed refused = Refused(fetch, 1001);
  EXPECT_FALSE(refused.result);
  EXPECT_EQ(refused.requests.size(), 3U);
}

TEST(AlarmHostAbility, BothFormsLogUnderTheOperation) {
  AlarmHostAbility ability;
  for (const bool asJson : {false, true}) {
    LogCapture log;
    Refused(Into(ability, AlarmHostAbility::GetAlarmHostAbility, asJson), 7);
    EXPECT_EQ(log.LastFunction(), "Orvane::AlarmHostAbility::GetAlarmHostAbility") << asJson;
  }
}

TEST(AlarmHostCapability, ReadsEachFlagFromItsOwnKey) {
  using Host = AlarmHostKORVACapability;
  ExpectFlags<Host>("SecurityCPCap", {{"isSptLogSearch", &Host::isSptLogSearch},
                                      {"isSptConfiguration", &Host::isSptConfiguration},
                                      {"isSptControl", &Host::isSptControl},
                                      {"isSptStatus", &Host::isSptStatus},
                                      {"isSptPaceTest", &Host::isSptPaceTest},
                                      {"isSptStandardCfg", &Host::isSptStandardCfg},
                                      {"isSptBatchArm", &Host::isSptBatchArm}});
  using Operate = AlarmHostOperateKORVACapability;
  ExpectFlags<Operate>("HostControlCap",
                       {{"isSptOutputsCtrl", &Operate::isSptOutputsCtrl},
                        {"isSptOutputsCtrlBatch", &Operate::isSptOutputsCtrlBatch},
                        {"isSptRadarFieldPreviewCtrl", &Operate::isSptRadarFieldPreviewCtrl}});
  using SubSys = SubSysOperateCapability;
  ExpectFlags<SubSys>("", {{"isSptArm", &SubSys::isSptArm},
                           {"isSptDisarm", &SubSys::isSptDisarm},
                           {"isSptClearAlarm", &SubSys::isSptClearAlarm},
                           {"isSptStatus", &SubSys::isSptStatus}});
  using Zone = ZoneOperateCapability;
  ExpectFlags<Zone>("", {{"isSptBypass", &Zone::isSptBypass},
                         {"isSptBypassBatch", &Zone::isSptBypassBatch},
                         {"isSptBypassRecover", &Zone::isSptBypassRecover},
                         {"isSptBypassRecoverBatch", &Zone::isSptBypassRecoverBatch}});
  using Status = AlarmHostStatusKORVACapability;
  ExpectFlags<Status>("HostStatusCap", {{"isSptZones", &Status::isSptZones},
                                        {"isSptSubSystems", &Status::isSptSubSystems},
                                        {"isSptExDev", &Status::isSptExDev},
                                        {"isSptBatteries", &Status::isSptBatteries},
                                        {"isSptCommunication", &Status::isSptCommunication},
                                        {"isSptAllHost", &Status::isSptAllHost}});
}

TEST(AlarmHostCapability, IsPresentOnlyWhenReadToItsEnd) {
  EXPECT_TRUE(AlarmHostKORVACapability("{}").present);
  EXPECT_FALSE(AlarmHostOperateKORVACapability("{}").present);
  EXPECT_FALSE(AlarmHostStatusKORVACapability("{}").present);
  EXPECT_FALSE(AlarmHostOperateKORVACapability(R"({"HostControlCap": {}})").subSysCap.present);

  const AlarmHostOperateKORVACapability badPart(
      R"({"HostControlCap": {"SubSysCap": {"isSptArm": "yes"}, "isSptOutputsCtrl": true}})");
  EXPECT_FALSE(badPart.present);
  EXPECT_FALSE(badPart.isSptOutputsCtrl);
  EXPECT_FALSE(ZoneOperateCapability(JsonFixture("[1]").Value()).present);
}

TEST(ControlCap, TakesOnlyBooleansExceptForBatchArming) {
  const ControlCap cap(kControl);

  EXPECT_TRUE(cap.isSptOutputsCtrl);
  EXPECT_FALSE(cap.isSptOutputsCtrlBatch);
  EXPECT_TRUE(cap.isSptSubSysFaultConfirm);
  EXPECT_TRUE(cap.isSptSirenCtrl);
  EXPECT_EQ(cap.sirenCtrlType, Texts("open", "2"));
  EXPECT_TRUE(cap.isSptBatchArm);
  SurvivesDamage<ControlCap>(kControl);
}

}  // namespace
}  // namespace Orvane
