#include "Orvane/records/search/HumanPicCheck.h"

#include "core/JsonGeometry.h"
#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {

void HumanPicCheck::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) {
    root.Each("Rect", rects, json::kReadRect);
    parsed = true;
  });
}

std::string HumanPicCheck::CreatJsonParser(const HumanPicCheck& request) const {
  return json::WriteDocument([&](json::Writer root) { root.Write("picData", request.picData); });
}

void HumanPicModel::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) {
    root.Read("confidence", confidence).Read("modelData", modelData);
    parsed = true;
  });
}

std::string HumanPicModel::CreatJsonParser(const HumanPicModel& request) const {
  return json::WriteDocument(
      [&](json::Writer root) { root.Write("Rect", request.rect, json::kWriteRect); });
}

}  // namespace Orvane
