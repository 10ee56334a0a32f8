#include "Orvane/records/face/FDLibFCSearchPackage.h"

#include "core/JsonPaging.h"
#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {

void FDLibFCSearchPackageByJsonResult::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) { root.Read("taskID", taskID); });
}

void FDLibFCSearchPackageByTaskID::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) {
    root.Read("progress", progress);
    if (progress == json::kSearchFinished) root.Read("URL", URL);
  });
}

std::string FDLibFCSearchPackageStopDes::CreatJsonParser(
    const FDLibFCSearchPackageStopDes& request) const {
  return json::WriteDocument([&](json::Writer root) { root.Write("taskID", request.taskID); });
}

}  // namespace Orvane
