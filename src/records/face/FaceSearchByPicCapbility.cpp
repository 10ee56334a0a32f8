#include "Orvane/records/face/FaceSearchByPicCapbility.h"

#include "core/JsonReader.h"

namespace Orvane {

void FaceSearchByPicCapbility::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    present = true;
    root.Read("resultMaxNum", resultMaxNum)
        .Read("isSupportAsync", isSupportAsync, json::kIfPresent)
        .Read("isSupportSyncSearch", isSupportSyncSearch, json::kIfPresent);
  });
}

void ImagesComparisionCapbility::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    // The key is taken from inside the comparison's object or from beside it.
    const json::Reader comparison = root["imagesComparision"];
    (comparison.Lists("dataType") ? comparison : root).Read("dataType", dataType);
  });
}

}  // namespace Orvane
