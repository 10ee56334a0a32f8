/*
 * Parses three records for screen control and scene features from XML elements, without any
 * request. XmlFixture turns the literal into a document, its element is handed to the constructor,
 * and the fields are compared afterwards. The fixture is handed to SurvivesDamage at the end of
 * each test.
 */
#include "Orvane/records/wall/SceneFeature.h"
#include "Orvane/records/wall/ScreenCtrlExCap.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

// Ranges come in two notations, Min and Max child elements or min and max attributes. EffectCtrl
// uses the first for its value and PositionCtrl the second, so both readings have to stay
// supported.
constexpr char kScreenCtrlExCap[] = R"(<ScreenCtrlEx>
  <command opt="w2"/>
  <SignalCtrl><switchTo opt="w4"/></SignalCtrl>
  <EffectCtrl>
    <type opt="w7"/>
    <value><Min>1</Min><Max>8</Max></value>
  </EffectCtrl>
  <PositionCtrl>
    <direction opt="w10"/>
    <value min="1" max="11"/>
  </PositionCtrl>
  <ScreenPosList>
    <ScreenPos>
      <wallNo><Min>1</Min><Max>14</Max></wallNo>
      <RectCap><width min="0" max="15"/></RectCap>
    </ScreenPos>
  </ScreenPosList>
</ScreenCtrlEx>)";

TEST(ScreenCtrlExCap, IsRead) {
  // The fixture is a temporary that ends with this statement, so the checks below rely on what the
  // record has kept for itself.
  const ScreenCtrlExCap read(XmlFixture(kScreenCtrlExCap).Element());

  EXPECT_TRUE(read.present);
  EXPECT_EQ(read.command.opt, Texts("w2"));
  EXPECT_EQ(read.signalCtrl.switchTo.opt, Texts("w4"));
  EXPECT_EQ(read.effectCtrl.type.opt, Texts("w7"));
  EXPECT_EQ(read.effectCtrl.value, Range(1, 8));
  EXPECT_EQ(read.positionCtrl.direction.opt, Texts("w10"));
  EXPECT_EQ(read.positionCtrl.value, Range(1, 11));
  // Both ScreenPos details sit three levels down, and the two use different range notations:
  // children for wallNo, attributes for width.
  EXPECT_EQ(read.screenPosList.screenPos.wallNo, Range(1, 14));
  EXPECT_EQ(read.screenPosList.screenPos.rectCap.width.max, 15);
  SurvivesDamage<ScreenCtrlExCap>(kScreenCtrlExCap);
}

constexpr char kCoordinateCap[] = R"(<Coordinate>
  <x><Min>1</Min><Max>2</Max></x>
  <y><Min>1</Min><Max>3</Max></y>
</Coordinate>)";

TEST(CoordinateCap, IsRead) {
  const CoordinateCap read(XmlFixture(kCoordinateCap).Element());

  EXPECT_TRUE(read.present);
  // The axes share their minimum of 1, so the maxima 2 and 3 show that x and y were not exchanged.
  EXPECT_EQ(read.x, Range(1, 2));
  EXPECT_EQ(read.y, Range(1, 3));
  SurvivesDamage<CoordinateCap>(kCoordinateCap);
}

constexpr char kSceneFeatureListCap[] = R"(<SceneFeatureList>
  <SceneFeature><RectCap><width min="0" max="3"/></RectCap></SceneFeature>
</SceneFeatureList>)";

TEST(SceneFeatureListCap, IsRead) {
  const SceneFeatureListCap read(XmlFixture(kSceneFeatureListCap).Element());

  EXPECT_TRUE(read.present);
  EXPECT_EQ(read.sceneFeature.rectCap.width.max, 3);
  SurvivesDamage<SceneFeatureListCap>(kSceneFeatureListCap);
}

}  // namespace
}  // namespace Orvane
