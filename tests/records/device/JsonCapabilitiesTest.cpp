#include "Orvane/records/device/ConsumeTotalCapbility.h"
#include "Orvane/records/device/SendScanInfoToCameraCap.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(ConsumeTotalCapbility, ReadsEachFlagFromItsKey) {
  using Cap = ConsumeTotalCapbility;
  const std::pair<std::string, bool Cap::*> flags[] = {
      {"isSupportTransactionRecordEvent", &Cap::isSupportTransactionRecordEvent},
      {"isSupportModeWeekPlan", &Cap::isSupportModeWeekPlan},
      {"isSupportModeHolidayPlan", &Cap::isSupportModeHolidayPlan},
      {"isSupportModeHolidayGroup", &Cap::isSupportModeHolidayGroup},
      {"isSupportModePlanTemplate", &Cap::isSupportModePlanTemplate},
      {"isSupportModePlan", &Cap::isSupportModePlan},
      {"isSupportClearPlans", &Cap::isSupportClearPlans},
      {"isSupportAudio", &Cap::isSupportAudio},
      {"isSupportAudioCustom", &Cap::isSupportAudioCustom},
      {"isSupportVerifyMode", &Cap::isSupportVerifyMode},
      {"isSupportOfflineMode", &Cap::isSupportOfflineMode},
      {"isSupportOnlineLocalCfg", &Cap::isSupportOnlineLocalCfg},
      {"isSupportDefaultMode", &Cap::isSupportDefaultMode},
  };

  for (const auto& [key, flag] : flags) {
    EXPECT_TRUE(Cap(R"({"Consume": {")" + key + R"(": true}})").*flag) << key;
  }
}

TEST(ConsumeTotalCapbility, IsPresentOnlyAfterAllFlags) {
  constexpr char kMistyped[] = R"({"Consume": {"isSupportModePlan": true, "isSupportAudio": "x"}})";
  const ConsumeTotalCapbility mistyped(kMistyped);

  EXPECT_TRUE(mistyped.isSupportModePlan);
  EXPECT_FALSE(mistyped.present);
  EXPECT_FALSE(ConsumeTotalCapbility("{}").present);
  EXPECT_TRUE(ConsumeTotalCapbility(R"({"Consume": {}})").present);
  SurvivesDamage<ConsumeTotalCapbility>(kMistyped);
}

TEST(SendScanInfoToCameraCap, HoldsOnlyTheStatus) {
  constexpr char kStatus[] = R"({"statusCode": 1, "statusString": "OK"})";
  EXPECT_EQ(SendScanInfoToCameraCap(kStatus).status.statusString, "OK");
  SurvivesDamage<SendScanInfoToCameraCap>(kStatus);
}

}  // namespace
}  // namespace Orvane
