#include "Orvane/records/ai/DMDeviceCap.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(DMDeviceCap, ReadsThePlatformAndThePictureLimit) {
  constexpr char kServer[] =
      R"({"isSupportAIOpenPlatform": 5, "TaskInfoCap": {"maxPictureNum": 16}})";
  EXPECT_EQ(DMDeviceCap(kServer).isSupportAIOpenPlatform, 1);
  EXPECT_EQ(DMPicAnalysisCap(kServer).maxPictureNum, 16);
  SurvivesDamage<DMDeviceCap>(kServer);
  SurvivesDamage<DMPicAnalysisCap>(kServer);
}

}  // namespace
}  // namespace Orvane
