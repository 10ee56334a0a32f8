#include "Orvane/records/search/IntelligentSearch.h"

#include "core/JsonGeometry.h"
#include "core/JsonPaging.h"
#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {
namespace {

void WriteFilter(json::Writer out, const VehicleJsonInfo& filter) {
  const bool hasLogo = filter.vehicleLogo != -1 && filter.vehicleLogo != 65535;
  out.Write("license", filter.license)
      .WriteUnlessEmpty("vehicleColor", filter.vehicleColor)
      .WriteUnlessEmpty("vehicleType", filter.vehicleType)
      .WriteUnlessEmpty("plateType", filter.plateType)
      .WriteIf(hasLogo, "vehicleLogo", filter.vehicleLogo)
      .WriteUnlessEmpty("plateColor", filter.plateColor);
}

void ReadVehicle(json::Reader vehicle, VehicleInfoResultByJson& out) {
  vehicle.Read("license", out.license)
      .Read("plateType", out.plateType)
      .Read("vehicleColor", out.vehicleColor)
      .Read("vehicleType", out.vehicleType)
      .Read("vehicleLogo", out.vehicleLogo)
      .Read("pilotSafebelt", out.pilotSafebelt)
      .Read("pilotSunvisor", out.pilotSunvisor)
      .Read("vicePilotSafebelt", out.vicePilotSafebelt)
      .Read("vicePilotSunvisor", out.vicePilotSunvisor)
      .Read("uphone", out.uphone)
      .Read("plateColor", out.plateColor);
}

void ReadTarget(json::Reader target, IntelligentSearchTargetInfo& out) {
  target.Read("captureTime", out.captureTime)
      .Read("channelID", out.channelID)
      .Read("targetRect", out.targetRect, json::kReadRect)
      .Read("picUrl", out.picUrl)
      .Read("subPicUrl", out.subPicUrl)
      .Read("vehicleInfo", out.vehicleInfo, ReadVehicle);
}

}  // namespace

std::string IntelligentSearch::CreatJsonParser(const IntelligentSearch& search) const {
  return json::WriteDocument([&](json::Writer root) {
    json::WritePageWindow(root, search)
        .Write("searchID", search.searchID)
        .Write("startTime", search.startTime)
        .Write("endTime", search.endTime)
        .Each("choiceChannel", "channelID", search.choiceChannel)
        .Write("targetType", search.targetType)
        .Write("vehicleInfo", search.vehicleInfo, WriteFilter);
  });
}

void IntelligentSearchResult::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) {
    json::ReadPageCounts(root, *this).Read("progress", progress);
    if (progress == json::kSearchFinished) root.Each("targetInfo", targetInfo, ReadTarget);
  });
}

}  // namespace Orvane
