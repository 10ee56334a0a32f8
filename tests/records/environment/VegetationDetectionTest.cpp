#include "Orvane/records/environment/VegetationDetection.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(VegetationDetection, OnlyAJsonTextReplacesTheScenes) {
  const std::string reply = R"({"sceneList": [{"sceneID": 2}, {}, {"sceneID": 7}]})";
  VegetationSpectrumSceneList scenes(reply);
  scenes.Parse("not JSON");
  EXPECT_EQ(scenes.sceneList, List(2, 0, 7));
  scenes.Parse("{}");
  EXPECT_TRUE(scenes.sceneList.empty());
  SurvivesDamage<VegetationSpectrumSceneList>(reply);
}

TEST(VegetationDetection, WritesASceneAndAManualDetection) {
  EXPECT_TRUE(SameJson(VegetationSpectrumScene{3}.Make(), R"({"sceneID": 3})"));
  EXPECT_TRUE(SameJson(VegetationManualDetectionCon{{"green", "red"}}.Make(),
                       R"({"indexList": [{"index": "green"}, {"index": "red"}]})"));
}

TEST(VegetationDetection, KeepsItsStatusUntilAnotherIsReported) {
  const std::string reply = R"({"status": "running"})";
  VegetationManualDetectionStatus detection;
  detection.Parse(reply);
  detection.Parse("{}");

  EXPECT_EQ(detection.status, "running");
  SurvivesDamage<VegetationManualDetectionStatus>(reply);
}

TEST(AreaTargetPolygon, IsReplacedAndWrittenBack) {
  const std::string reply = R"({"PolygonPoint": [{"x": 0.25, "y": 0.5}, {"x": 0.75, "y": 0.125}]})";
  AreaTargetPolygon polygon(reply);
  polygon.Parse(reply);

  EXPECT_EQ(polygon.PolygonPoint.at(0), (AreaTargetPolygonPoint{0.25F, 0.5F}));
  EXPECT_TRUE(SameJson(polygon.Make(), reply));
  SurvivesDamage<AreaTargetPolygon>(reply);
}

}  // namespace
}  // namespace Orvane
