#include "Orvane/records/alarm/AlarmHostConfig.h"
#include "Orvane/records/alarm/AlarmHostStatus.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(AlarmHostStatus, ReadsTheLinks) {
  constexpr char kReply[] = R"({"CommuniStatus": {"wired": "a", "wifi": "b", "wifiSignal": 1,
    "mobile": "c", "mobileSignal": 2, "flow": 1.5, "monFlowLimit": 3, "cloud": "d",
    "wired2": "e"}})";
  AlarmHostCommunicationStatus links(kReply);
  EXPECT_EQ(Texts(links.wired, links.wifi, links.mobile, links.cloud, links.wired2),
            Texts("a", "b", "c", "d", "e"));

  links.Parse("{}");
  EXPECT_EQ(Texts(links.wired, links.wifi, links.mobile, links.cloud, links.wired2),
            Texts("", "", "", "", "e"));
  EXPECT_EQ(List(links.wifiSignal, links.mobileSignal, links.monFlowLimit), List(1, 2, 3));
  EXPECT_EQ(links.flow, 1.5F);
  // Taken as a double first, this whole number ties to the float nearer 0.
  links.Parse(R"({"CommuniStatus": {"flow": -4611686293305294849}})");
  EXPECT_EQ(links.flow, -4611686018427387904.0F);
  SurvivesDamage<AlarmHostCommunicationStatus>(kReply);
}

TEST(AlarmHostStatus, TellsAFalseFlagFromAMissingOne) {
  constexpr char kReply[] = R"({"AlarmHostStatus": {
    "HostStatus": {"tamperEvident": false, "ACConnect": true},
    "ZoneList": [{"Zone": {"id": 1, "name": "Door", "status": "online", "alarm": true}}, {}]}})";
  SecurityCPHostStatus host(kReply);
  host.Parse(kReply);

  EXPECT_EQ(Texts(host.tamperEvidentText, host.ACConnectText), Texts("false", "true"));
  EXPECT_TRUE(host.ACConnect);
  ASSERT_EQ(host.zones.size(), 2U);
  const SecurityCPZoneStatus& door = host.zones[0];
  EXPECT_EQ(door.id, 1);
  EXPECT_EQ(Texts(door.name, door.status, door.alarmText), Texts("Door", "online", "true"));
  EXPECT_TRUE(door.alarm);
  EXPECT_EQ(host.zones[1].alarmText, "");
  SurvivesDamage<SecurityCPHostStatus>(kReply);
}

TEST(AlarmHostStatus, ReplacesTheSirens) {
  constexpr char kReply[] = R"({"SirenList": [{"Siren": {"id": 2, "seq": "a", "name": "b",
    "status": "c", "tamperEvident": true, "sirenAttrib": "d", "charge": "e", "signal": 80}}]})";
  AlarmSirenStatus status(kReply);
  status.Parse(kReply);

  ASSERT_EQ(status.sirens.size(), 1U);
  const SirenStatus& siren = status.sirens[0];
  EXPECT_EQ(siren.id, 2);
  EXPECT_TRUE(siren.tamperEvident);
  EXPECT_EQ(
      Texts(siren.seq, siren.name, siren.status, siren.sirenAttrib, siren.charge, siren.signal),
      Texts("a", "b", "c", "d", "e", "80"));
  SurvivesDamage<AlarmSirenStatus>(kReply);
}

TEST(AlarmHostStatus, SkipsTheEmptyValuesOfAnOutput) {
  constexpr char kReply[] = R"({"statusCode": 1, "AlarmHostStatus": {"ExDevStatus": {"OutputList": [
    {"Output": {"id": 3, "name": "a", "status": "b", "tamperEvident": true, "charge": "c"}},
    {"Output": {"tamperEvident": {}}}]}}})";
  const AlarmHostStatus status(kReply);

  EXPECT_EQ(status.jsonStatus.statusCode, 1);
  ASSERT_EQ(status.outputs.size(), 2U);
  const ExDevOutputStatus& output = status.outputs[0];
  EXPECT_EQ(List(output.id, status.outputs[1].id), List(3, -1));
  EXPECT_EQ(Texts(output.name, output.status, output.charge), Texts("a", "b", "c"));
  EXPECT_TRUE(output.tamperEvident);
  SurvivesDamage<AlarmHostStatus>(kReply);
}

TEST(AlarmHostConfig, ReadsTheTextsOfAReportBeforeItsNumbers) {
  constexpr char kReply[] = R"({"event": {"cidcode": "a", "name": "b", "trigger": "c",
    "upload": "d", "account": "e", "user": "f", "type": 1, "keypad": 2, "system": 3, "zone": 4,
    "repeater": 5, "siren": 6, "outputs": 7}})";
  AlarmHostCIDAlarmCfg cid(kReply);
  EXPECT_EQ(Texts(cid.cidcode, cid.name, cid.trigger, cid.upload, cid.account, cid.user),
            Texts("a", "b", "c", "d", "e", "f"));

  cid.Parse(R"({"event": {"type": "9", "user": "g"}})");
  EXPECT_EQ(cid.user, "g");
  EXPECT_EQ(List(cid.type, cid.keypad, cid.system, cid.zone, cid.repeater, cid.siren, cid.outputs),
            List(1, 2, 3, 4, 5, 6, 7));
  SurvivesDamage<AlarmHostCIDAlarmCfg>(kReply);
}

TEST(AlarmHostConfig, ReplacesTheSubSystems) {
  constexpr char kReply[] = R"({"List": [{"SubSys": {"id": 2, "enabled": true,
    "linkageZones": [1, null, 3], "name": "Hall"}}, {"SubSys": {"oneKeyArmEnabled": true}}]})";
  AlarmHostSubSystemConfig config(kReply);
  config.Parse(kReply);

  ASSERT_EQ(config.subSystems.size(), 2U);
  const SubSystemStatus& hall = config.subSystems[0];
  EXPECT_EQ(hall.id, 2);
  EXPECT_TRUE(hall.enabled);
  EXPECT_EQ(hall.linkageZones, List(1, 3));
  EXPECT_EQ(hall.name, "Hall");
  EXPECT_TRUE(config.subSystems[1].oneKeyArmEnabled);
  SurvivesDamage<AlarmHostSubSystemConfig>(kReply);
}

TEST(AlarmHostConfig, KeepsLinkagesAndScenariosApart) {
  constexpr char kReply[] = R"({"List": [{"Output": {"id": 2, "name": "Gate", "related": true,
    "outputModuleNo": 3, "channelNo": 4, "linkage": "alarm", "alarmEvent": 5,
    "LinkageList": [{"linkage": 5}, {"linkage": "arming"}], "scenarioType": ["timer", 6]}}]})";
  TriggerListConfig config(kReply);
  config.Parse(kReply);

  ASSERT_EQ(config.triggers.size(), 2U) << "replies add up";
  const struTrrigger& gate = config.triggers[0];
  EXPECT_EQ(List(gate.id, gate.outputModuleNo, gate.channelNo, gate.alarmEvent), List(2, 3, 4, 1));
  EXPECT_EQ(Texts(gate.name, gate.linkage), Texts("Gate", "alarm"));
  EXPECT_TRUE(gate.related);
  EXPECT_EQ(gate.LinkageList, Texts("arming"));
  EXPECT_EQ(gate.scenarioType, Texts("timer"));
  SurvivesDamage<TriggerListConfig>(kReply);
}

TEST(AlarmHostConfig, ReadsZonesUpToABadOne) {
  constexpr char kReply[] = R"({"List": [
    {"Zone": {"id": 1, "enable": 1, "zoneName": "Door", "subSystemNo": 2, "detectorType": "reed"}},
    {"Zone": {"id": 2}}, {"Zone": {"id": "3"}}, {"Zone": {"id": 4}}]})";
  const AlarmHostZoneConfig config(kReply);

  ASSERT_EQ(config.zones.size(), 2U);
  const ZoneConfig& door = config.zones[0];
  EXPECT_EQ(List(door.id, door.subSystemNo, config.zones[1].subSystemNo), List(1, 2, 0));
  EXPECT_EQ(Texts(door.zoneName, door.detectorType), Texts("Door", "reed"));
  EXPECT_TRUE(door.enable);
  SurvivesDamage<AlarmHostZoneConfig>(kReply);
}

}  // namespace
}  // namespace Orvane
