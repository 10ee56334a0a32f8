#include "Orvane/records/wireless/APGroupBSS.h"

#include "records/wireless/Controller.h"

namespace Orvane {
namespace {

void ReadGroup(json::Reader group, APGroupBSS& out) {
  group.Read("APGroupName", out.APGroupName, json::kIfPresent);
  const char* key = group["BssParaCfg"].IsEmpty() ? "BssParaCfgList" : "BssParaCfg";
  group.Each(key, out.BssParaCfgList, controller::kReadBss, json::kKeepFailed);
}

}  // namespace

void APGroupwirelessSecurity::Parse(const std::string& text) {
  json::ReadDocument(text, *this, controller::kReadSecurity, json::kStopAtNullRoot);
}

void APGroupBssParaCfg::Parse(const std::string& text) {
  json::ReadDocument(text, *this, controller::kReadBss, json::kStopAtNullRoot);
}

void APGroupBSS::Parse(const std::string& text) {
  json::ReadDocument(text, *this, ReadGroup, json::kStopAtNullRoot);
}

void APGroupBSSList::Parse(const std::string& text) {
  json::ReadDocument(
      text,
      [&](json::Reader root) {
        root.Each("APGroupBSSList", groupList, ReadGroup, json::kKeepFailed);
      },
      json::kStopAtNullRoot);
}

std::string APGroupBssSearchCond::Make() const { return controller::SearchBody(*this); }

void APGroupBssSearchResult::Parse(const std::string& text) {
  json::ReadDocument(text, [&](json::Reader page) {
    page.Read("responseStatus", responseStatus)
        .Read("totalMatches", totalMatches)
        .Read("numOfMatches", numOfMatches)
        .Each("MatchResults", MatchResults, ReadGroup, json::kKeepFailed);
  });
}

}  // namespace Orvane
