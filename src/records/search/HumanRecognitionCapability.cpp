#include "Orvane/records/search/HumanRecognitionCapability.h"

#include "core/JsonReader.h"

namespace Orvane {

void HumanRecognitionCapability::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    // Devices write these limits without the usual "@".
    root.Read("maxResults", "min", maxResultsMin)
        .Read("maxResults", "max", maxResultsMax)
        .Read("similarity", "min", similarityMin)
        .Read("similarity", "max", similarityMax)
        .Read("isSupportExport", isSupportExport, json::kIfNotEmpty)
        .Read("isSupportAsync", isSupportAsync, json::kIfNotEmpty);
    present = true;
  });
}

void HumanRecognitionSearchByPicCapability::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    isSupportSortType |= root["timeSortType"].IsPresent() && root["similaritySortType"].IsPresent();
    present = true;
  });
}

}  // namespace Orvane
