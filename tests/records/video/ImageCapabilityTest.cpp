#include "Orvane/records/video/ImageCapability.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kImageCap[] = R"(<ImageCap>
  <isSupportRegionalExposure>true</isSupportRegionalExposure>
  <isSupportRegionalFocus>true</isSupportRegionalFocus>
</ImageCap>)";

TEST(ImageCapability, IsFetchedAndRead) {
  ImageCapability image;
  const Operation fetch = Into(image, ImageCapability::GetImageCapability, 2);
  ExpectGrowth(fetch, {.step = 16384});
  const Observed seen = Answered(fetch, kImageCap);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().line, "GET /KORVA/Image/channels/2/imageCap\r\n");
  EXPECT_EQ(seen.Sent().lineLength, seen.Sent().line.size());
  EXPECT_TRUE(image.isSupportRegionalExposure);
  EXPECT_TRUE(image.isSupportRegionalFocus);
  SurvivesDamage<ImageCapability>(kImageCap);
}

TEST(ImageCapability, IsPresentByItsRootAndTakesOnlyTheWordTrue) {
  EXPECT_TRUE(ImageCapability("<ImageCap/>").present);
  EXPECT_FALSE(ImageCapability("<Other/>").present);
  EXPECT_FALSE(
      ImageCapability("<ImageCap><isSupportRegionalFocus>1</isSupportRegionalFocus></ImageCap>")
          .isSupportRegionalFocus);
}

}  // namespace
}  // namespace Orvane
