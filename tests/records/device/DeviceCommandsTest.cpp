#include "Orvane/records/device/ManualPTDeicingCfg.h"
#include "Orvane/records/device/ScannerInfo.h"
#include "Orvane/records/device/TimeTypeResult.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(ManualPTDeicingCfg, IsReadAndWrittenAtTheTopLevel) {
  const std::string reply = R"({"statusCode": 1, "enabled": true})";
  const ManualPTDeicingCfg config(reply);

  EXPECT_EQ(config.status.statusCode, 1);
  EXPECT_TRUE(SameJson(config.Make(), R"({"enabled": true})"));
  SurvivesDamage<ManualPTDeicingCfg>(reply);
}

TEST(ScannerInfo, WritesEveryText) {
  const ScannerInfo scan{{"o-1", "08:00", "s-2", "p-3", "dock", ""}};

  EXPECT_TRUE(SameJson(scan.Make(), R"({"scannerInfo": {"orderNo": "o-1", "scannerTime": "08:00",
    "stationNo": "s-2", "PDADeviceNo": "p-3", "sceneName": "dock", "operatorID": ""}})"));
}

TEST(TimeTypeResult, KeepsItsTypeUntilAnotherIsReported) {
  const std::string reply = R"({"TimeType": {"type": "UTC"}})";
  TimeTypeResult result(reply);
  result.Parse(R"({"statusCode": 1, "TimeType": {}})");

  EXPECT_EQ(result.status.statusCode, 1);
  EXPECT_EQ(result.type, "UTC");
  SurvivesDamage<TimeTypeResult>(reply);
}

}  // namespace
}  // namespace Orvane
