#include "Orvane/core/Errors.h"
#include "Orvane/core/Markup.h"
#include "Orvane/records/thermal/ThermalCap.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kThermalCap[] = R"(<ThermalCap>
  <isSupportThermometry>yes</isSupportThermometry>
  <isSupportFaceThermometry>true</isSupportFaceThermometry>
  <ManualThermCap><manualThermRuleNum>5</manualThermRuleNum></ManualThermCap>
  <isSupportGreyScaleAlarm>true</isSupportGreyScaleAlarm>
  <isSupportFaceSnapThermometry>true</isSupportFaceSnapThermometry>
</ThermalCap>)";

TEST(ThermalCap, IsFetchedAndRead) {
  ThermalCap read;
  const Observed seen = Answered(Into(read, ThermalCap::GetThermalCapability, 2), kThermalCap);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().command, 3634U);
  EXPECT_EQ(seen.Sent().channel, 2);
  EXPECT_TRUE(read.present);
  EXPECT_TRUE(read.thermometry);
  EXPECT_TRUE(read.secondThermometry);
  EXPECT_TRUE(read.isSupportFaceThermometry);
  EXPECT_EQ(read.manualThermCap.manualThermRuleNum, 5);
  EXPECT_TRUE(read.isSupportGreyScaleAlarm);
  EXPECT_TRUE(read.isSupportFaceSnapThermometry);
  SurvivesDamage<ThermalCap>(kThermalCap);
}

TEST(ThermalCap, ThermometryCanBeDenied) {
  for (const std::string denial : {"false", "0", ""}) {
    const ThermalCap read("<ThermalCap><isSupportThermometry>" + denial +
                          "</isSupportThermometry></ThermalCap>");
    EXPECT_TRUE(read.present);
    EXPECT_FALSE(read.thermometry || read.secondThermometry) << denial;
  }
}

TEST(ThermalCap, ReportsFailures) {
  ThermalCap read;
  const Operation fetch = Into(read, ThermalCap::GetThermalCapability, 2);

  EXPECT_EQ(Answered(fetch, "<ThermalCap><ManualThermCap/></ThermalCap>").error,
            kErrorNotSupported);
  ExpectGrowth(fetch, {.step = 16384, .extendedErrors = true});
}

TEST(KorvaThermalCap, MovesItsReaderToTheLastFlag) {
  CMarkupSTL reader(R"(<ThermalCap>
    <isSupportFireDetection>true</isSupportFireDetection>
    <isSupportThermometry>true</isSupportThermometry>
    <isSupportFaceThermometry>true</isSupportFaceThermometry>
    <isSupportShipsDetectionWithScene>true</isSupportShipsDetectionWithScene>
    <isSupportWasteGasDetection>true</isSupportWasteGasDetection>
    <isSupportThermalVehicleDetection>true</isSupportThermalVehicleDetection>
    <next>here</next>
  </ThermalCap>)");
  ASSERT_TRUE(reader.Find() && reader.Enter());
  KorvaThermalCap read;
  read.Parse(nullptr);
  read.Parse(&reader);

  EXPECT_TRUE(read.fireDetection && read.secondFireDetection && read.thirdFireDetection);
  EXPECT_TRUE(read.thermometry && read.secondThermometry);
  EXPECT_TRUE(read.isSupportFaceThermometry);
  EXPECT_TRUE(read.isSupportShipsDetectionWithScene);
  EXPECT_TRUE(read.isSupportWasteGasDetection);
  EXPECT_TRUE(read.isSupportThermalVehicleDetection);
  EXPECT_TRUE(reader.Find());
  EXPECT_EQ(reader.Text(), "here");
}

}  // namespace
}  // namespace Orvane
