#include "Orvane/records/alarm/AlarmHostControl.h"
#include "Orvane/records/alarm/AlarmHostFaults.h"
#include "Orvane/records/alarm/DefenceArm.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(AlarmHostControl, WritesBypassOutputsAndSirens) {
  AlarmHostBypassCfg bypass;
  bypass.zone = "1,2";
  EXPECT_TRUE(SameJson(bypass.Make(), R"({"zone": "1,2"})"));

  AlarmHostOutputCfg outputs;
  outputs.switchState = "open";
  EXPECT_EQ(outputs.Make(), "");
  outputs.outputIds = {4, 2};
  EXPECT_TRUE(SameJson(outputs.Make(),
                       R"({"OutputsCtrl": {"switch": "open", "List": [{"id": 4}, {"id": 2}]}})"));

  AlarmSirenCfg siren;
  siren.switchState = "close";
  EXPECT_TRUE(SameJson(siren.Make(), R"({"SirenCtrl": {"switch": "close"}})"));

  EXPECT_TRUE(SameJson(OperateOutputsCtrlInfo().CreatJsonParser({{7, true, "dev-1"}}),
                       R"({"OutputsCtrl": {"devIndex": "dev-1", "switch": "open"}})"));
  EXPECT_TRUE(SameJson(OperateSirenInfo().CreatJsonParser({}),
                       R"({"SirenCtrl": {"devIndex": "", "switch": "close"}})"));
}

TEST(AlarmHostControl, WritesListsOfSubSystems) {
  const OperateSubSystemsInfo none;
  const OperateSubSystemsInfo one{{{2, "stay", "dev-1"}}};
  EXPECT_TRUE(SameJson(none.CreatArmJsonParser(one), R"({"SubSysList": [
    {"SubSys": {"id": 2, "armType": "stay", "devIndex": "dev-1"}}]})"));
  EXPECT_TRUE(SameJson(none.CreatDisarmAndClearAlarmJsonParser(one),
                       R"({"SubSysList": [{"SubSys": {"id": 2, "devIndex": "dev-1"}}]})"));
  EXPECT_TRUE(SameJson(one.CreatArmJsonParser(none), R"({"SubSysList": null})"));

  DefenceArm arm;
  arm.armTypes = {{3, "away"}, {1, "stay"}};
  EXPECT_TRUE(SameJson(arm.Make(), R"({"SubSysList": [
    {"SubSys": {"id": 1, "armType": "stay"}}, {"SubSys": {"id": 3, "armType": "away"}}]})"));

  ConfirmSystemFault confirm;
  confirm.subSystems = {{5, true}};
  EXPECT_TRUE(SameJson(confirm.Make(),
                       R"({"SubSysList": [{"SubSys": {"id": 5, "preventFaultArm": true}}]})"));

  const auto bodyFor = [](auto record) {
    record.subSysIds = {2, 1};
    return record.Make();
  };
  for (const std::string& body :
       {bodyFor(DefenceDisArm()), bodyFor(GetSystemArmStatus()), bodyFor(GetSystemFault())}) {
    EXPECT_TRUE(
        SameJson(body, R"({"SubSysList": [{"SubSys": {"id": 2}}, {"SubSys": {"id": 1}}]})"));
  }
}

template <class Record>
int StatusAfterAnEmptyReply() {
  Record record(R"({"statusCode": 4})");
  EXPECT_EQ(record.jsonStatus.statusCode, 4);
  record.Parse("");
  return record.jsonStatus.statusCode;
}

TEST(AlarmHostControl, OnlyOutputsAndSirensKeepTheirStatusOverAnEmptyReply) {
  EXPECT_EQ(StatusAfterAnEmptyReply<AlarmHostOutputCfg>(), 4);
  EXPECT_EQ(StatusAfterAnEmptyReply<AlarmSirenCfg>(), 4);
  EXPECT_EQ(StatusAfterAnEmptyReply<AlarmHostBypassCfg>(), 0);
  EXPECT_EQ(StatusAfterAnEmptyReply<DefenceArm>(), 0);
  EXPECT_EQ(StatusAfterAnEmptyReply<DefenceDisArm>(), 0);
  EXPECT_EQ(StatusAfterAnEmptyReply<ConfirmSystemFault>(), 0);
}

TEST(GetSystemArmStatus, KeepsTheFirstOfEachSubSystemAndAllSystemFaults) {
  constexpr char kReply[] = R"({"ArmStatusList": [
    {"ArmStatus": {"id": 1, "name": "Hall", "status": "arming", "exitDelayTime": 30,
      "SysFault": {"FaultList": [
        {"Fault": {"id": 2, "info": "lowBattery", "List": [{"id": "5"}, {"id": 6}]}}]},
      "FaultList": [{"Fault": {"id": 3, "type": "zoneOpen",
        "ZoneList": [{"Zone": {"id": 7}}, {"Zone": {"id": "8"}}]}}]}},
    {"ArmStatus": {"id": 1, "name": "Again"}},
    {"ArmStatus": {"id": "2", "FaultList": [{"Fault": {"id": 9}}]}},
    {"ArmStatus": {"id": 0}}]})";
  GetSystemArmStatus reply(kReply);
  reply.Parse(kReply);

  ASSERT_EQ(reply.armStatus.size(), 2U);
  const StruArmStatus& hall = reply.armStatus.at(1);
  EXPECT_EQ(Texts(hall.name, hall.status), Texts("Hall", "arming"));
  EXPECT_EQ(hall.exitDelayTime, 30);
  EXPECT_EQ(hall.faults.at(0).id, 2);
  EXPECT_EQ(hall.faults.at(0).info, "lowBattery");
  EXPECT_EQ(hall.faults.at(0).listIds, List(6));
  EXPECT_EQ(reply.armStatus.at(0).exitDelayTime, -1);
  ASSERT_EQ(reply.sysFaults.size(), 2U);
  EXPECT_EQ(reply.sysFaults[0].type, "zoneOpen");
  EXPECT_EQ(reply.sysFaults[0].zoneIds, List(7));
  EXPECT_EQ(reply.sysFaults[1].id, 9);
  SurvivesDamage<GetSystemArmStatus>(kReply);
}

TEST(GetSystemArmStatus, StoresASubSystemBetweenItsOwnFaultsAndTheSystemFaults) {
  const auto stored = [](const std::string& faults) {
    return GetSystemArmStatus(R"({"ArmStatusList": [{"ArmStatus": {"id": 1, )" + faults +
                              R"(}}, {"ArmStatus": {"id": 2}}]})")
        .armStatus.size();
  };
  EXPECT_EQ(stored(R"("SysFault": {"FaultList": ["bad"]})"), 0U);
  EXPECT_EQ(stored(R"("FaultList": ["bad"])"), 1U);
  EXPECT_EQ(stored(R"("FaultList": {"no": "list"})"), 2U);
}

TEST(GetSystemFault, KeepsOnlyNumberedEntries) {
  constexpr char kReply[] = R"({"ArmFault": {"status": "fault",
    "SysFault": {"FaultList": [{"Fault": {"id": 0}}, {"Fault": {"id": 2, "info": "mainsLost"}}]},
    "SubSysFaultList": [
      {"SubSysFault": {"id": 1, "FaultList": [
        {"Fault": {"id": 3, "type": "zoneOpen", "ZoneList": [{"Zone": {"id": 7}}]}}]}},
      {"SubSysFault": {"id": 1, "armWithFault": false}},
      {"SubSysFault": {"id": 2, "armWithFault": false}},
      {"SubSysFault": {"id": 0, "FaultList": [{"Fault": {"id": 4}}]}}]}})";
  GetSystemFault reply(kReply);

  ASSERT_EQ(reply.sysFaults.size(), 1U);
  EXPECT_EQ(reply.sysFaults[0].info, "mainsLost");
  EXPECT_EQ(reply.armWithFault, (std::map<int, bool>{{1, true}, {2, false}}));
  ASSERT_EQ(reply.subSysFaults.size(), 2U);
  const StruSubSys& fault = reply.subSysFaults.at(1).at(0);
  EXPECT_EQ(fault.id, 3);
  EXPECT_EQ(fault.type, "zoneOpen");
  EXPECT_EQ(fault.zoneIds, List(7));
  EXPECT_TRUE(fault.armWithFault);

  reply.Parse("");
  EXPECT_EQ(reply.status, "fault");
  EXPECT_TRUE(reply.sysFaults.empty() && reply.subSysFaults.empty() && reply.armWithFault.empty());
  SurvivesDamage<GetSystemFault>(kReply);
}

}  // namespace
}  // namespace Orvane
