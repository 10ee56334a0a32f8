#include "Orvane/records/alarm/DetectorConfiguration.h"
#include "Orvane/records/alarm/DetectorSilence.h"
#include "Orvane/records/alarm/FireControlCap.h"
#include "Orvane/records/alarm/FireWorkStatus.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(FireControlCap, KeepsAFlagThatIsNotReported) {
  constexpr char kReply[] = R"({"FireControlCap": {"isSupportDetectorStatus": true}})";
  FireControlCap cap(kReply);
  EXPECT_FALSE(cap.isSupportDetectorInfo);

  cap.Parse(R"({"statusCode": 1, "FireControlCap": {"isSupportDetectorInfo": 1}})");
  EXPECT_TRUE(cap.isSupportDetectorStatus && cap.isSupportDetectorInfo);
  EXPECT_EQ(cap.jsonStatus.statusCode, 1);
  SurvivesDamage<FireControlCap>(kReply);
}

TEST(DetectorStates, OnlyGasKnowsMoreThanAbnormal) {
  const auto reply = [](const std::string& sensor, const std::string& word) {
    return R"({"List": [{"DetectorStatus": {")" + sensor + R"(": {"status": ")" + word + "\"}}}]}";
  };
  const struct {
    const char* sensor;
    const char* word;
    std::vector<int> states;
  } cases[] = {
      {"Gas", "normal", {0, 0, 0, 0, 0, 0}},       {"Gas", "preheating", {1, 0, 0, 0, 0, 0}},
      {"Gas", "preheated", {2, 0, 0, 0, 0, 0}},    {"Gas", "expired", {3, 0, 0, 0, 0, 0}},
      {"Gas", "abnormal", {4, 0, 0, 0, 0, 0}},     {"Temperature", "abnormal", {0, 1, 0, 0, 0, 0}},
      {"Smoke", "abnormal", {0, 0, 1, 0, 0, 0}},   {"Smoke", "preheated", {0, 0, 0, 0, 0, 0}},
      {"Shelter", "abnormal", {0, 0, 0, 1, 0, 0}}, {"Motion", "abnormal", {0, 0, 0, 0, 1, 0}},
      {"Tamper", "abnormal", {0, 0, 0, 0, 0, 1}},
  };
  for (const auto& [sensor, word, states] : cases) {
    const DetectorRunningStatus read = DetectorStates(reply(sensor, word)).detectors.at(0);
    EXPECT_EQ(List(read.gas, read.temperature, read.smoke, read.shelter, read.motion, read.tamper),
              states)
        << sensor << " " << word;
  }
  SurvivesDamage<DetectorStates>(reply("Gas", "normal"));
}

TEST(FireControlDetectorInfos, SkipsEmptyEntriesAndStopsAtABadOne) {
  constexpr char kReply[] = R"({"List": [{"DetectorInfo": {}}, {},
    {"DetectorInfo": {"id": 3, "detectorVersion": "V1.2"}}, {"DetectorInfo": {"id": "4"}},
    {"DetectorInfo": {"id": 5}}]})";
  const FireControlDetectorInfos infos(kReply);

  ASSERT_EQ(infos.detectors.size(), 2U);
  EXPECT_EQ(List(infos.detectors[0].id, infos.detectors[1].id), List(-1, 3));
  EXPECT_EQ(infos.detectors[1].detectorVersion, "V1.2");
  SurvivesDamage<FireControlDetectorInfos>(kReply);
}

TEST(DetectorSilenceCap, IsPresentForAnyJson) {
  constexpr char kReply[] = R"({"DetectorAlarmCap": {
    "id": {"@min": 1, "@max": 32}, "cmd": {"@opt": "stop,reset"}, "ChannelDetectorCapList": [
      {"ChannelID": 2, "id": {"@min": 3, "@max": 4}, "cmd": {"@opt": "stop"}}]}})";
  const DetectorSilenceCap cap(kReply);
  const ChannelDetectorCap& channel = cap.channels.at(0);

  EXPECT_EQ(List(cap.idMin, cap.idMax, channel.channelID, channel.idMin, channel.idMax),
            List(1, 32, 2, 3, 4));
  EXPECT_EQ(Texts(cap.cmdOpt, channel.cmdOpt), Texts("stop,reset", "stop"));
  EXPECT_EQ(DetectorSilenceCap("{}").idMax, 0);
  EXPECT_TRUE(DetectorSilenceCap("[1]").present);
  EXPECT_FALSE(DetectorSilenceCap("{").present);
  SurvivesDamage<DetectorSilenceCap>(kReply);
}

TEST(DetectorSilence, WritesACommandAsItsWord) {
  const std::pair<int, std::string> commands[] = {
      {-1, ""}, {0, "stop"}, {1, "reset"}, {2, "soundLightTrigger"}, {3, ""}};
  for (const auto& [number, word] : commands) {
    const std::string body = R"({"DetectorAlarm": {"cmd": ")" + word + "\"}}";
    EXPECT_TRUE(SameJson(AlarmControlConfig{number}.make(), body));
    EXPECT_TRUE(SameJson(DetectorSilence{word}.Make(), body));
  }
}

TEST(DetectorConfiguration, ReadsZonesAndSkipsValuesOfAnotherType) {
  constexpr char kReply[] = R"({"List": [{"Zone": {"id": 3.0, "zoneName": "a", "detectorType": "b",
    "detectorSeq": "c", "zoneAttrib": "d"}}, {"Zone": {"id": "4", "zoneName": "e"}}]})";
  const DetectorConfigurationZones config(kReply);

  ASSERT_EQ(config.zones.size(), 2U);
  const DetectorInfo& zone = config.zones[0];
  EXPECT_EQ(List(zone.id, config.zones[1].id), List(3, 0));
  EXPECT_EQ(Texts(zone.zoneName, zone.detectorType, zone.detectorSeq, zone.zoneAttrib),
            Texts("a", "b", "c", "d"));
  EXPECT_EQ(config.zones[1].zoneName, "e");
  SurvivesDamage<DetectorConfigurationZones>(kReply);
}

TEST(DetectorConfiguration, ReadsStatesAndSkipsValuesOfAnotherType) {
  constexpr char kReply[] = R"({"ZoneList": [{"Zone": {"id": 3, "name": "a", "status": "b",
    "tamperEvident": 1, "alarm": true, "charge": "c", "signalStrength": 70, "mainCharge": "d",
    "preheatStatus": "e", "userfulLifeStatus": "f", "sensorStatus": "g"}},
    {"Zone": {"tamperEvident": true}}]})";
  const DetectorConfigurationStatus status(kReply);

  ASSERT_EQ(status.zones.size(), 2U);
  const DetectorStatusInfo& zone = status.zones[0];
  EXPECT_EQ(List(zone.id, zone.signalStrength), List(3, 70));
  EXPECT_EQ(Texts(zone.name, zone.status, zone.charge, zone.mainCharge, zone.preheatStatus,
                  zone.userfulLifeStatus, zone.sensorStatus),
            Texts("a", "b", "c", "d", "e", "f", "g"));
  EXPECT_EQ(List(zone.alarm, zone.tamperEvident, status.zones[1].tamperEvident),
            List(true, false, true));
  SurvivesDamage<DetectorConfigurationStatus>(kReply);
}

TEST(FireWorkStatus, KeepsWhatALaterReplyOmitsOrMistypes) {
  constexpr char kReply[] = R"({"WorkStatus": {"fireAlarm": "a", "alarmAbnormal": true,
    "mainPowerStatus": "b", "backUpPowerStatus": "c", "backUpPowerVoltage": 12, "tamperStatus": "d",
    "RS232Status": "e", "CenterStatus": [{"id": 1, "type": "f", "status": "g"}],
    "wirelessCommunicationStatus": "h", "SIMCardStatus": "i"}})";
  FireWorkStatus work(kReply);
  work.Parse(R"({"WorkStatus": {"backUpPowerVoltage": 9.5, "CenterStatus": [{"id": "2"}]}})");

  ASSERT_EQ(work.centerStatus.size(), 2U);
  const CenterStatus& center = work.centerStatus[0];
  EXPECT_EQ(Texts(work.fireAlarm, work.mainPowerStatus, work.backUpPowerStatus, work.tamperStatus,
                  work.RS232Status, center.type, center.status, work.wirelessCommunicationStatus,
                  work.SIMCardStatus),
            Texts("a", "b", "c", "d", "e", "f", "g", "h", "i"));
  EXPECT_EQ(List(work.backUpPowerVoltage, center.id, work.centerStatus[1].id), List(12, 1, 0));
  EXPECT_TRUE(work.alarmAbnormal);
  SurvivesDamage<FireWorkStatus>(kReply);
}

}  // namespace
}  // namespace Orvane
