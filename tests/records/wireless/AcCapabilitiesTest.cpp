#include "Orvane/records/wireless/AcCapabilities.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kController[] = R"({"APMaxNum": 32, "terminalMaxNum": 512, "APLicensesNum": 8,
  "webJumpFormat": "https", "isSupportAPGroup": true, "isSupportAPReboot": true,
  "isSupportWifiOptimize": true, "isSupportAPUpgrade": true,
  "isSupportSearchAPGroupBSSPara": true})";

TEST(AcCapabilities, IsFetchedAndRead) {
  AcCapabilities cap;
  const Observed seen = Answered(Into(cap, AcCapabilities::GetAcCapabilities), kController);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().line, "GET /KORVA/Transfers/AC/capabilities?format=json\r\n");
  EXPECT_EQ(seen.Sent().lineLength, 128U);
  EXPECT_EQ(List(cap.APMaxNum, cap.terminalMaxNum, cap.APLicensesNum), List(32, 512, 8));
  EXPECT_EQ(cap.webJumpFormat, "https");
  SurvivesDamage<AcCapabilities>(kController);
}

TEST(AcCapabilities, ReadsEachFlagFromItsKey) {
  using Cap = AcCapabilities;
  const std::pair<std::string, bool Cap::*> flags[] = {
      {"isSupportAPGroup", &Cap::isSupportAPGroup},
      {"isSupportAPReboot", &Cap::isSupportAPReboot},
      {"isSupportWifiOptimize", &Cap::isSupportWifiOptimize},
      {"isSupportAPUpgrade", &Cap::isSupportAPUpgrade},
      {"isSupportSearchAPGroupBSSPara", &Cap::isSupportSearchAPGroupBSSPara},
  };
  for (const auto& [key, flag] : flags) {
    Cap cap("{\"" + key + "\": true}");
    cap.Parse("{}");
    EXPECT_TRUE(cap.*flag) << key;
  }
}

TEST(AcCapabilities, ReportsFailuresToTheDebugOutputOnly) {
  AcCapabilities cap;
  const Operation fetch = Into(cap, AcCapabilities::GetAcCapabilities);
  const std::string line =
      "[kvd]failure to AcCapabilities::GetAcCapabilities, userID = [user], error code = ";

  EXPECT_EQ(ExpectGrowth(fetch, {.step = 16384, .limit = 1638400}).debugs, Texts(line + "[43]"));
  const Observed refused = Refused(fetch, 29);
  EXPECT_EQ(refused.debugs, Texts(line + "[29]"));
  EXPECT_TRUE(refused.errors.empty());
}

}  // namespace
}  // namespace Orvane
