#include "Orvane/records/storage/MicroVideoCloudCfg.h"

#include "core/JsonPaging.h"
#include "core/Log.h"

namespace Orvane {

void StorageInfo::parse(const Json::Value& value) {
  const json::Outcome outcome = json::ReadValue(value, [&](json::Reader storage) {
    if (!storage.IsPresent()) return;
    storage.Read("visitKey", visitKey).Read("encryptionKey", encryptionKey);
  });
  if (outcome == json::Outcome::kStopped) LogInfo("StorageInfo::Parse failed.");
}

void MicroVideoCloudCfg::parse(const std::string& text) {
  const auto readPage = [&](json::Reader page) {
    json::ReadPageCounts(page, *this)
        .Each("storageInfo", storageInfo,
              [](json::Reader storage, StorageInfo& out) { out.parse(storage.Value()); });
  };
  const json::Outcome outcome = json::ReadReply(text, status, readPage, json::kEmptyKeepsStatus);
  if (outcome == json::Outcome::kStopped) LogInfo("MicroVideoCloudCfg::Parse failed.");
}

std::string MicroVideoCloudCfg::make() const {
  return json::WriteDocument([&](json::Writer root) { json::WritePageWindow(root, *this); });
}

}  // namespace Orvane
