#include "Orvane/records/smart/ImportFalseAlarm.h"

#include <algorithm>
#include <cstddef>

#include "core/JsonGeometry.h"
#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {
namespace {

constexpr std::size_t kCornersPerRegion = 4;

using Corners = std::vector<AlarmTargetRegionPoint>;

std::vector<Corners> SplitIntoRegions(const std::vector<AlarmTargetRegionPoint>& points) {
  std::vector<Corners> regions(points.size() / kCornersPerRegion);
  if (regions.empty()) return regions;
  for (std::size_t index = 0; index < points.size(); ++index) {
    regions[std::min(index / kCornersPerRegion, regions.size() - 1)].push_back(points[index]);
  }
  return regions;
}

void WriteRegion(json::Writer out, const Corners& corners) {
  out.Each("polygon", corners, json::kWritePoint);
}

}  // namespace

std::string ImportFalseAlarmParam::CreateJsonParser(const ImportFalseAlarmParam& request) {
  return json::WriteDocument([&](json::Writer root) {
    root["materialPicInfo"]
        .Write("filePathType", request.filePathType)
        .Write("filePath", request.filePath);
    root.WriteUnlessEmpty("materialLibID", request.materialLibID)
        .Each("videoChannelList", "videoChannelID", request.videoChannelList, json::kOmitEmpty)
        .Write("videoChannelMode", request.videoChannelMode)
        .Each("regionList", SplitIntoRegions(request.regionPoints), WriteRegion, json::kOmitEmpty);
  });
}

void ImportFalseAlarmCap::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) {
    root["falseAlarmMaterialLibMgrCap"].Each("falseAlarmChannelList", "videoChannelID",
                                             falseAlarmChannelList);
  });
}

}  // namespace Orvane
