#include "Orvane/records/wireless/BssParaCfg.h"

#include "records/wireless/Controller.h"

namespace Orvane {

void wirelessSecurity::Parse(const std::string& text) {
  json::ReadDocument(text, *this, controller::kReadSecurity, json::kStopAtNullRoot);
}

void BssParaCfgInfo::Parse(const std::string& text) {
  json::ReadDocument(text, *this, controller::kReadBss, json::kStopAtNullRoot);
}

void BssParaCfg::Parse(const std::string& text) {
  json::ReadDocument(
      text,
      [&](json::Reader root) {
        root.Read("APGroupName", APGroupName, json::kIfPresent)
            .Each("BssParaCfg", bssCfgList, controller::kReadBss, json::kKeepFailed);
      },
      json::kStopAtNullRoot);
}

std::string BssParaCfgSearchCond::Make() const {
  return json::WriteDocument(
      [&](json::Writer root) { root.Write("ApInfoSearchCond", apInfoSearchCond); });
}

}  // namespace Orvane
