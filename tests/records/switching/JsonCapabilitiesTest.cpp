#include "Orvane/records/switching/FiberConvertCap.h"
#include "Orvane/records/switching/PortPoeInfoListCap.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(PortPoeInfoListCap, KeepsABadPortAndGoesOn) {
  constexpr char kPorts[] = R"({"PortPOEInfoListCap": {"PortPOEInfo": [
    {"id": 1, "enabled": {"@opt": {"not": "a list"}}}, {"id": "two"},
    {"id": 3, "enabled": {"@opt": [true, false]}}]}})";
  const PortPoeInfoListCap cap(kPorts);

  EXPECT_TRUE(cap.present);
  ASSERT_EQ(cap.PortPOEInfo.size(), 3U);
  EXPECT_TRUE(cap.PortPOEInfo[0].present);
  EXPECT_FALSE(cap.PortPOEInfo[1].present);
  EXPECT_EQ(cap.PortPOEInfo[2].id, 3);
  EXPECT_EQ(cap.PortPOEInfo[2].enabled.opt, Texts("true", "false"));
  EXPECT_EQ(PortPoeInfoCap(R"({"id": 4})").id, 4);
  EXPECT_EQ(PortPoeInfoCap("{\"enabled\": {\"@opt\": [\"an\xE9\"]}}").enabled.opt, Texts("an\xE9"))
      << "a nested element reads the bytes that the device sent";

  SurvivesDamage<PortPoeInfoListCap>(kPorts);
  SurvivesDamage<PortPoeInfoCap>(R"({"id": 4, "enabled": {"@opt": [true]}})");
}

TEST(FiberConvertCap, ReadsItsFlag) {
  constexpr char kConverter[] = R"({"FiberConvertCap": {"isSupportCrateSlotStatus": true}})";
  EXPECT_TRUE(FiberConvertCap(kConverter).isSupportCrateSlotStatus);
  SurvivesDamage<FiberConvertCap>(kConverter);
}

}  // namespace
}  // namespace Orvane
