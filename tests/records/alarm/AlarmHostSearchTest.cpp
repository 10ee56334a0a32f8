#include <map>

#include "Orvane/records/alarm/AlarmHostDeviceLog.h"
#include "Orvane/records/alarm/AlarmHostSearch.h"
#include "core/BuildSettings.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

template <class Condition>
std::string BodyOf(const Condition& condition) {
  return Condition().CreatJsonParser(condition);
}

template <class Match>
Match MatchOf(const std::string& wrapper, const std::string& members) {
  return Match(JsonFixture("{\"" + wrapper + "\": {" + members + "}}").Value());
}

/// Checks that each key, given the opposite of its default, changes its own flag and no other.
template <class Match>
void ExpectOwnFlags(const std::string& wrapper, const std::map<std::string, bool Match::*>& flags) {
  const Match defaults;
  for (const auto& [key, flag] : flags) {
    const auto match =
        MatchOf<Match>(wrapper, '"' + key + (defaults.*flag ? "\": false" : "\": true"));
    for (const auto& [name, other] : flags) {
      EXPECT_EQ(match.*other != defaults.*other, name == key) << key << " and " << name;
    }
  }
}

TEST(AlarmHostSearch, WritesOnlyTheFiltersThatAreSet) {
  const AlarmHostStatusSearch offline{{"s-1", 60, 10}, "offline"};
  const std::string keys = R"({"searchID": "s-1", "searchResultPosition": 60, "maxResults": 10,
    "deviceStatus": "offline"})";
  EXPECT_TRUE(SameJson(BodyOf(AlarmHostSubSystemSearchConditon{offline}), keys));
  EXPECT_TRUE(
      SameJson(BodyOf(AlarmHostZoneSearchConditon{offline}), "{\"ZoneCond\":" + keys + "}"));

  const std::string page = R"("searchID": "", "searchResultPosition": 0, "maxResults": 30)";
  EXPECT_TRUE(SameJson(BodyOf(AlarmHostSirenSearchConditon()), "{" + page + "}"));
  EXPECT_TRUE(SameJson(BodyOf(AlarmHostOutputsModuleSearchConditon()),
                       R"({"OutputCond": {)" + page + "}}"));
  EXPECT_TRUE(
      SameJson(BodyOf(AlarmHostOutputsModuleSearchConditon{{}, 0, "wired"}),
               R"({"OutputCond": {"outputModuleNo": 0, "moduleType": "wired", )" + page + "}}"));
}

TEST(AlarmHostSearch, GathersPagesAndKeepsAHalfReadMatch) {
  constexpr char kPage[] = R"({"statusCode": 1, "responseStatusStrg": "MORE", "numOfMatches": 1,
    "totalMatches": 4, "SubSysList": [{"SubSys": {"id": 2, "arming": "a", "alarm": true,
    "enabled": true, "devIndex": "b", "devName": "c", "name": "d", "isAvailable": false,
    "isSupportSubsysControl": false}}]})";
  AlarmHostSubSystemsInfo result(kPage);
  EXPECT_EQ(result.responseStatusStrg, "MORE");
  EXPECT_EQ(List(result.jsonStatus.statusCode, result.numOfMatches, result.totalMatches),
            List(1, 1, 4));

  result.Parse(R"({"SubSysList": [
    {"SubSys": {"id": 3, "alarm": "yes", "name": "unread"}}, null, {}, {"SubSys": {}}]})");
  EXPECT_EQ(result.responseStatusStrg, "");
  const std::vector<AlarmHostSubSystemInfo>& found = result.subSystems;
  ASSERT_EQ(found.size(), 4U);
  EXPECT_EQ(List(found[0].id, found[1].id, found[2].id, found[3].id), List(2, 3, -1, 0));
  EXPECT_EQ(Texts(found[0].arming, found[0].devIndex, found[0].devName, found[0].name),
            Texts("a", "b", "c", "d"));
  EXPECT_TRUE(found[0].alarm && found[0].enabled);
  EXPECT_FALSE(found[0].isAvailable || found[0].isSupportSubsysControl);
  EXPECT_EQ(found[1].name, "");
  EXPECT_TRUE(found[3].isAvailable && found[3].isSupportSubsysControl);
  SurvivesDamage<AlarmHostSubSystemsInfo>(kPage);
}

TEST(AlarmHostSearch, ReadsOutputModules) {
  constexpr char kPage[] = R"({"OutputSearch": {"OutputList": [{"Output": {"id": 2, "name": "a",
    "linkage": "b", "status": "c", "tamperEvident": true, "devIndex": "d", "devName": "e",
    "isSupportRelayControl": false, "isAvailable": false}}]}})";
  const AlarmHostOutputsModuleInfo output = AlarmHostOutputsModulesInfo(kPage).outputModules.at(0);

  EXPECT_EQ(output.id, 2);
  EXPECT_EQ(Texts(output.name, output.linkage, output.status, output.devIndex, output.devName),
            Texts("a", "b", "c", "d", "e"));
  EXPECT_TRUE(output.tamperEvident);
  EXPECT_FALSE(output.isSupportRelayControl || output.isAvailable);
  SurvivesDamage<AlarmHostOutputsModulesInfo>(kPage);
}

TEST(AlarmHostSearch, ReadsZones) {
  constexpr char kPage[] = R"({"ZoneSearch": {"ZoneList": [{"Zone": {"id": 2, "name": "a",
    "status": "b", "alarm": true, "charge": "c", "devIndex": "d", "devName": "e",
    "tamperEvident": true, "shielded": true, "bypassed": true, "armed": true,
    "isBypassedAvailable": false, "isAvailable": false}}]}})";
  const AlarmHostZoneInfo zone = AlarmHostZonesInfo(kPage).zones.at(0);

  EXPECT_EQ(zone.id, 2);
  EXPECT_EQ(Texts(zone.name, zone.status, zone.charge, zone.devIndex, zone.devName),
            Texts("a", "b", "c", "d", "e"));
  EXPECT_TRUE(zone.alarm && zone.tamperEvident && zone.shielded && zone.bypassed && zone.armed);
  EXPECT_FALSE(zone.isBypassedAvailable || zone.isAvailable);
  SurvivesDamage<AlarmHostZonesInfo>(kPage);
}

TEST(AlarmHostSearch, ReadsSirens) {
  constexpr char kPage[] = R"({"SirenList": [{"Siren": {"id": 2, "name": "a", "status": "b",
    "devIndex": "c", "devName": "d", "isAvailable": false, "tamperEvident": true,
    "isSupportSirenControl": false}}]})";
  const AlarmHostSirenInfo siren = AlarmHostSirensInfo(kPage).sirens.at(0);

  EXPECT_EQ(siren.id, 2);
  EXPECT_EQ(Texts(siren.name, siren.status, siren.devIndex, siren.devName),
            Texts("a", "b", "c", "d"));
  EXPECT_TRUE(siren.tamperEvident);
  EXPECT_FALSE(siren.isAvailable || siren.isSupportSirenControl);
  SurvivesDamage<AlarmHostSirensInfo>(kPage);
}

TEST(AlarmHostSearch, ReadsEachFlagFromItsOwnKey) {
  using SubSys = AlarmHostSubSystemInfo;
  ExpectOwnFlags<SubSys>("SubSys", {{"alarm", &SubSys::alarm},
                                    {"enabled", &SubSys::enabled},
                                    {"isAvailable", &SubSys::isAvailable},
                                    {"isSupportSubsysControl", &SubSys::isSupportSubsysControl}});
  using Output = AlarmHostOutputsModuleInfo;
  ExpectOwnFlags<Output>("Output", {{"isSupportRelayControl", &Output::isSupportRelayControl},
                                    {"isAvailable", &Output::isAvailable}});
  using Zone = AlarmHostZoneInfo;
  ExpectOwnFlags<Zone>("Zone", {{"alarm", &Zone::alarm},
                                {"tamperEvident", &Zone::tamperEvident},
                                {"shielded", &Zone::shielded},
                                {"bypassed", &Zone::bypassed},
                                {"armed", &Zone::armed},
                                {"isBypassedAvailable", &Zone::isBypassedAvailable},
                                {"isAvailable", &Zone::isAvailable}});
  using Siren = AlarmHostSirenInfo;
  ExpectOwnFlags<Siren>("Siren", {{"isAvailable", &Siren::isAvailable},
                                  {"isSupportSirenControl", &Siren::isSupportSirenControl}});
}

TEST(AlarmHostSearch, KeysAreNotReadInTheOrderOfTheMembers) {
  const auto output =
      MatchOf<AlarmHostOutputsModuleInfo>("Output", R"("linkage": "a", "status": [])");
  const auto siren = MatchOf<AlarmHostSirenInfo>("Siren", R"("devName": "b", "isAvailable": "no")");

  EXPECT_EQ(Texts(output.linkage, siren.devName), Texts("a", "b"));
}

TEST(AlarmHostDeviceLog, WritesItsNumbersAsTexts) {
  const AlarmHostLogConditionDescription search{
      .searchID = "s-1", .startTime = "08:00", .endTime = "09:00", .searchResultPosition = 100};

  EXPECT_TRUE(SameJson(search.Make(), R"({"SearchDescription": {"searchID": "s-1",
    "timeSpanList": [{"timeSpan": {"startTime": "08:00", "endTIme": "09:00"}}],
    "searchResultPostion": "100", "maxResults": "50", "metaID": ")" +
                                          std::string(kDeviceLogId) + "\"}}"));
}

TEST(AlarmHostDeviceLog, SkipsEmptyEntriesAndStopsAtABadOne) {
  constexpr char kPage[] = R"({"statusCode": 1, "SearchResult": {"searchID": "s-1",
    "responseStatus": true, "responseStatusStrg": "OK", "numOfMatches": 5, "matchList": [
      {"searchMatchItem": {"logDescriptor": {"metaId": "log.example.com/Alarm/zoneAlarm/more",
        "startDateTime": "a", "userName": "b", "ipAddress": "192.0.2.7", "object": "c",
        "params": "d", "seq": 12, "attachInfo": "e"}}},
      {},
      {"searchMatchItem": {"logDescriptor": {"metaId": "log.example.com/Alarm"}}},
      {"searchMatchItem": {"logDescriptor": {"params": {}}}},
      {"searchMatchItem": {"logDescriptor": {}}}]}})";
  AlarmHostDeviceLogResult page(kPage);
  page.Parse("");

  EXPECT_EQ(List(page.jsonStatus.statusCode, page.numOfMatches), List(1, 5));
  EXPECT_EQ(Texts(page.searchID, page.responseStatus, page.responseStatusStrg),
            Texts("s-1", "true", "OK"));
  ASSERT_EQ(page.matchList.size(), 2U);
  const AlarmHostDeviceLogMatchItem& entry = page.matchList[0];
  EXPECT_EQ(Texts(entry.majorType, entry.minorType, entry.startDateTime, entry.userName,
                  entry.ipAddress, entry.object, entry.params, entry.seq, entry.attachInfo),
            Texts("Alarm", "zoneAlarm", "a", "b", "192.0.2.7", "c", "d", "12", "e"));
  EXPECT_EQ(page.matchList[1].majorType, "");
  SurvivesDamage<AlarmHostDeviceLogResult>(kPage);
  SurvivesDamage<AlarmHostDeviceLogMatchItem>(R"({"metaId": "a/b/c", "seq": "1"})");
}

}  // namespace
}  // namespace Orvane
