#include "Orvane/records/ai/GetAIOPAlgorithmModel.h"

#include <algorithm>
#include <string_view>

#include "core/JsonReader.h"
#include "records/ai/ModelLabel.h"

namespace Orvane {
namespace {

/// The target type of the packages that belong to the AI open platform.
constexpr std::string_view kOpenPlatformTarget = "6";

void ReadDescription(json::Reader description, AIOPDescription& out) {
  description.Read("modelId", out.modelId)
      .Read("type", out.type)
      .Read("highResolution", out.highResolution, json::kIfPresent)
      .VisitEach("labels", [&](json::Reader label) {
        out.nestedLabels |=
            !ParseModelLabel(label.As<std::string>(), out.labelTitles, out.labelAttributes);
      });
}

void ReadNodeDescriptions(json::Reader parent, std::vector<AIOPDescription>& out) {
  parent.VisitEach(
      "nodeInfos",
      [&](json::Reader node) {
        node["modelDescription"].Each("description", out, ReadDescription, json::kIfArray);
      },
      json::kIfArray);
}

int CategoryOf(const std::vector<AIOPDescription>& descriptions) {
  const auto has = [&](int type) {
    return std::ranges::find(descriptions, type, &AIOPDescription::type) != descriptions.end();
  };
  if (has(13) || has(14)) return 7;
  if (has(20)) return 9;
  if (has(17)) return 8;
  if (has(25)) return 6;
  if (has(21)) return 11;
  if (has(11) || has(12)) return 5;
  if (has(9)) return 4;
  if (has(3) || has(4)) return 3;
  if (has(1)) return has(2) ? 0 : 1;
  return has(2) ? 2 : 10;
}

void ReadModel(json::Reader model, AIOPAlgorithmModel& out) {
  model.Read("MPID", out.MPID)
      .Read("MPName", out.MPName)
      .Read("status", out.status)
      .Each("engine", out.engine)
      .Each("description", out.description, ReadDescription)
      .NotePresent("algSortingParams", out.hasAlgSortingParams);

  const json::Reader sorting = model["algSortingParams"];
  sorting.VisitEach("descripSet", [&](json::Reader set) {
    set["trainDesc"].Each("description", out.description, ReadDescription);
  });
  ReadNodeDescriptions(sorting, out.description);
  out.modelCategory = CategoryOf(out.description);

  // Of several algorithms the last one counts.
  model.VisitEach(
      "algorithm",
      [&](json::Reader algorithm) {
        algorithm.Read("targetType", out.targetType)
            .Read("analysisSourceType", out.analysisSourceType)
            .Read("algorithmID", out.algorithmID);
      },
      json::kByIteration);
}

void ReadCoordination(json::Reader model, AIOPCoordinationModel& out) {
  model.With(json::kIfPresent)
      .Read("MPID", out.MPID)
      .Read("MPName", out.MPName)
      .Read("MPVersion", out.MPVersion)
      .Read("applicationMode", out.applicationMode)
      .Read("modelAssociation", "performanceMPID", out.performanceMPID)
      .Read("modelAssociation", "superPrecisionMPID", out.superPrecisionMPID);
}

}  // namespace

void GetAIOPAlgorithmModel::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) {
    root.Each("AlgorithmModels", algorithmModels, ReadModel)
        .Each("coordinationModels", coordinationModels, ReadCoordination, json::kByIteration);
  });
}

void GetAIOPAlgorithmModel::ParseAlgorithm(const std::string& text) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) {
    root.VisitEach("packages", [&](json::Reader package) {
      AIOPAlgorithmModel model;
      const json::Reader given = package.With(json::kIfPresent);
      given.Read("algorithmID", model.algorithmID).Read("targetType", model.targetType);
      if (model.targetType != kOpenPlatformTarget) return;
      given.Read("packageType", model.packageType)
          .Read("versions", model.versions)
          .Read("analysisSourceType", model.analysisSourceType)
          .Read("descriptionURL", model.descriptionURL)
          .Read("name", model.name);
      algorithmModels.push_back(std::move(model));
    });
  });
}

void GetAIOPAlgorithmModel::ParseDescription(const std::string& text,
                                             std::vector<AIOPDescription>& out) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) {
    root.Each("description", out, ReadDescription);
    ReadNodeDescriptions(root, out);
  });
}

}  // namespace Orvane
