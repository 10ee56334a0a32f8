#include "Orvane/records/smart/VcaAbility.h"
#include "Orvane/records/smart/VehicleInfoResultCap.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kVca[] = R"(<VcaChanAbility>
  <Behavior><EventType>
    <TraversePlane/><EnterArea/><ExitArea/><Intrusion>false</Intrusion><FakeCard/>
  </EventType></Behavior>
  <PDC><PDCType opt="vertical,tilted"/></PDC>
  <Face>
    <FaceDetect><eventType opt="abnormalFace,normalFace,multiFace,sunglassesFace,callFace"/></FaceDetect>
    <FaceSnap/>
  </Face>
  <HeatMapDetection><enable opt="true,false"/></HeatMapDetection>
  <FaceCaptureStatistics>
    <isSupportStartTime/><reportType opt="daily"/><statType opt="age"/>
  </FaceCaptureStatistics>
</VcaChanAbility>)";

TEST(VcaAbility, IsFetchedWithItsFacePart) {
  VcaAbility ability;
  const Observed seen = Answered(Into(ability, VcaAbility::GetVcaAbility, 0), kVca);

  EXPECT_TRUE(seen.result && ability.present);
  EXPECT_EQ(seen.error, 0U);
  EXPECT_EQ(seen.Sent().command, 17U);
  EXPECT_EQ(seen.Sent().body,
            R"(<VcaChanAbility version="2.0"><channelNO>0</channelNO></VcaChanAbility>)");
  const EventType& events = ability.behavior.eventType;
  EXPECT_TRUE(events.TraversePlane && events.EnterArea && events.ExitArea && events.Intrusion &&
              events.FakeCard);
  EXPECT_EQ(ability.pdc.PDCType.opt, Texts("vertical", "tilted"));
  EXPECT_EQ(ability.heatMapDetection.enable.opt, Texts("true", "false"));
  EXPECT_TRUE(ability.faceCaptureStatistics.isSupportStartTime);
  EXPECT_EQ(ability.faceCaptureStatistics.reportType.opt, Texts("daily"));
  EXPECT_EQ(ability.faceCaptureStatistics.statType.opt, Texts("age"));
  const FaceCap& face = ability.face;
  EXPECT_TRUE(face.FaceSnap && face.abnormalFace && face.normalFace && face.multiFace &&
              face.sunglassesFace && face.callFace);
  EXPECT_FALSE(VcaAbility(kVca).face.present);
  SurvivesDamage(kVca, [](const std::string& text) { VcaAbility(text).ParseFace(text); });
}

TEST(VcaAbility, ReadsWhatIsNotSupported) {
  const FaceCap face(
      XmlFixture(
          R"(<f><FaceDetect><eventType opt="MultiFace,,callFace" attri="normalFace"/></FaceDetect></f>)")
          .First());
  EXPECT_TRUE(face.callFace);
  EXPECT_FALSE(face.multiFace || face.normalFace || face.FaceSnap);
  EXPECT_TRUE(FaceCap(XmlFixture("<f><FaceDetect/></f>").First()).present);

  const FaceCaptureStatistics statistics(
      XmlFixture("<s><isSupportStartTime>false</isSupportStartTime></s>").First());
  EXPECT_TRUE(statistics.present);
  EXPECT_FALSE(statistics.isSupportStartTime);
  EXPECT_TRUE(FaceCaptureStatistics(XmlFixture("<s><reportType/></s>").First()).present);
  EXPECT_TRUE(FaceCaptureStatistics(XmlFixture("<s><statType/></s>").First()).present);
}

TEST(VcaAbility, AsksWithoutAChannelAndLogsABadReplyForEachPass) {
  VcaAbility ability(kVca);
  const Operation fetch = Into(ability, VcaAbility::GetVcaAbility, -1);
  const Observed seen = Answered(fetch, "<VcaAbility/>");

  EXPECT_TRUE(seen.result);
  EXPECT_FALSE(ability.present);
  EXPECT_EQ(seen.Sent().body,
            R"(<VcaChanAbility version="2.0"><channelNO>0xff</channelNO></VcaChanAbility>)");
  EXPECT_EQ(seen.errors.size(), 2U);
  ExpectGrowth(fetch, {.step = 16384, .extendedErrors = true});
}

constexpr char kVehicleResults[] = R"(<VehicleInfoResultCap><VehicleInfoResultList>
  <VehicleInfoResult>
    <id>4</id>
    <isSupportDeviceID>true</isSupportDeviceID>
    <isSupportMonitoringSiteID>1</isSupportMonitoringSiteID>
    <isSupportIndexID>0</isSupportIndexID>
    <isSupportPlateNo>true</isSupportPlateNo>
    <isSupportTimeSpan>true</isSupportTimeSpan>
    <isSupportCountry>true</isSupportCountry>
    <isSupportLaneID>true</isSupportLaneID>
    <isSupportDirection>true</isSupportDirection>
    <isSupportBelieve>true</isSupportBelieve>
    <isSupportMatchingResult>true</isSupportMatchingResult>
  </VehicleInfoResult>
  <VehicleInfoResult><isSupportPlateNo>false</isSupportPlateNo><isSupportCountry/></VehicleInfoResult>
  <VehicleInfoResult/>
</VehicleInfoResultList></VehicleInfoResultCap>)";

TEST(VehicleInfoResultCap, IsFetchedAndRead) {
  VehicleInfoResultCap cap;
  const Observed seen =
      Answered(Into(cap, VehicleInfoResultCap::GetVehicleInfoResultCapAbility, 2), kVehicleResults);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().function, Function::kStandardAbility);
  EXPECT_EQ(seen.Sent().command, 3951U);
  EXPECT_FALSE(seen.Sent().channel);
  ASSERT_EQ(cap.results.size(), 3U);
  const VehicleInfoResult& all = cap.results[0];
  EXPECT_EQ(all.id, 4);
  EXPECT_TRUE(all.isSupportDeviceID && all.isSupportMonitoringSiteID && all.isSupportIndexID &&
              all.isSupportPlateNo && all.isSupportTimeSpan && all.isSupportCountry &&
              all.isSupportLaneID && all.isSupportDirection && all.isSupportBelieve &&
              all.isSupportMatchingResult);
  EXPECT_TRUE(cap.results[1].present);
  EXPECT_FALSE(cap.results[1].isSupportPlateNo || cap.results[1].isSupportCountry);
  EXPECT_FALSE(cap.results[2].present);
  SurvivesDamage<VehicleInfoResultCap>(kVehicleResults);
}

TEST(VehicleInfoResultCap, IsNotSupportedWithoutAResult) {
  VehicleInfoResultCap cap;
  const Operation fetch = Into(cap, VehicleInfoResultCap::GetVehicleInfoResultCapAbility, 2);
  const Observed seen =
      Answered(fetch, "<VehicleInfoResultCap><VehicleInfoResultList/></VehicleInfoResultCap>");

  EXPECT_FALSE(seen.result);
  EXPECT_EQ(seen.error, 23U);
  ExpectGrowth(fetch, {.step = 16384, .extendedErrors = true});
}

}  // namespace
}  // namespace Orvane
