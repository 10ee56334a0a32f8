#include "Orvane/records/alarm/AlarmHostSearch.h"

#include "core/JsonPaging.h"

namespace Orvane {
namespace {

json::Writer WritePage(json::Writer out, const AlarmHostSearchPage& page) {
  return json::WritePageWindow(out, page).Write("searchID", page.searchID);
}

void WriteSearch(json::Writer out, const AlarmHostStatusSearch& search) {
  WritePage(out, search).WriteUnlessEmpty("deviceStatus", search.deviceStatus);
}

/// A match that fails keeps what it had read, and the page goes on.
template <class Match>
void ReadPage(json::Reader page, AlarmHostSearchResult& out, const char* listKey,
              std::vector<Match>& matches) {
  json::ReadPageCounts(page, out).Each(listKey, matches, json::kOwnParse, json::kSkipNull);
}

/// Reads the match that an item holds under `key`: its number always, the rest where reported.
void ReadMatch(const Json::Value& item, const char* key, int& id, json::RootReader readRest) {
  json::ReadValue(item, [&](json::Reader root) {
    const json::Reader match = root[key];
    if (match.IsPresent()) readRest(match.Read("id", id).With(json::kIfPresent));
  });
}

}  // namespace

std::string AlarmHostSubSystemSearchConditon::CreatJsonParser(
    const AlarmHostSubSystemSearchConditon& condition) const {
  return json::WriteDocument([&](json::Writer root) { WriteSearch(root, condition); });
}

void AlarmHostSubSystemInfo::Parse(const Json::Value& value) {
  ReadMatch(value, "SubSys", id, [&](json::Reader subSystem) {
    subSystem.Read("arming", arming)
        .Read("alarm", alarm)
        .Read("enabled", enabled)
        .Read("devIndex", devIndex)
        .Read("devName", devName)
        .Read("name", name)
        .Read("isAvailable", isAvailable)
        .Read("isSupportSubsysControl", isSupportSubsysControl);
  });
}

void AlarmHostSubSystemsInfo::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus,
                  [&](json::Reader root) { ReadPage(root, *this, "SubSysList", subSystems); });
}

std::string AlarmHostOutputsModuleSearchConditon::CreatJsonParser(
    const AlarmHostOutputsModuleSearchConditon& condition) const {
  return json::WriteDocument([&](json::Writer root) {
    WritePage(root["OutputCond"], condition)
        .WriteUnless("outputModuleNo", condition.outputModuleNo, -1)
        .WriteUnlessEmpty("moduleType", condition.moduleType);
  });
}

void AlarmHostOutputsModuleInfo::Parse(const Json::Value& value) {
  ReadMatch(value, "Output", id, [&](json::Reader output) {
    output.Read("name", name)
        .Read("linkage", linkage)
        .Read("status", status)
        .Read("tamperEvident", tamperEvident)
        .Read("devIndex", devIndex)
        .Read("devName", devName)
        .Read("isSupportRelayControl", isSupportRelayControl)
        .Read("isAvailable", isAvailable);
  });
}

void AlarmHostOutputsModulesInfo::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) {
    ReadPage(root["OutputSearch"], *this, "OutputList", outputModules);
  });
}

std::string AlarmHostZoneSearchConditon::CreatJsonParser(
    const AlarmHostZoneSearchConditon& condition) const {
  return json::WriteDocument([&](json::Writer root) { WriteSearch(root["ZoneCond"], condition); });
}

void AlarmHostZoneInfo::Parse(const Json::Value& value) {
  ReadMatch(value, "Zone", id, [&](json::Reader zone) {
    zone.Read("name", name)
        .Read("status", status)
        .Read("alarm", alarm)
        .Read("charge", charge)
        .Read("devIndex", devIndex)
        .Read("devName", devName)
        .Read("tamperEvident", tamperEvident)
        .Read("shielded", shielded)
        .Read("bypassed", bypassed)
        .Read("armed", armed)
        .Read("isBypassedAvailable", isBypassedAvailable)
        .Read("isAvailable", isAvailable);
  });
}

void AlarmHostZonesInfo::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) {
    ReadPage(root["ZoneSearch"], *this, "ZoneList", zones);
  });
}

std::string AlarmHostSirenSearchConditon::CreatJsonParser(
    const AlarmHostSirenSearchConditon& condition) const {
  return json::WriteDocument([&](json::Writer root) { WriteSearch(root, condition); });
}

void AlarmHostSirenInfo::Parse(const Json::Value& value) {
  ReadMatch(value, "Siren", id, [&](json::Reader siren) {
    siren.Read("name", name)
        .Read("status", status)
        .Read("devIndex", devIndex)
        .Read("devName", devName)
        .Read("isAvailable", isAvailable)
        .Read("tamperEvident", tamperEvident)
        .Read("isSupportSirenControl", isSupportSirenControl);
  });
}

void AlarmHostSirensInfo::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus,
                  [&](json::Reader root) { ReadPage(root, *this, "SirenList", sirens); });
}

}  // namespace Orvane
