#include "Orvane/records/smart/ManualPersonArmingTrack.h"
#include "Orvane/records/smart/MisinfoConfirm.h"
#include "Orvane/records/smart/VehicleMonitorTaskCtrl.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(ManualPersonArmingTrack, WritesBothCorners) {
  ManualPersonArmingTrack track;
  track.startPositionX = 0.125F;
  track.startPositionY = 0.25F;
  track.endPositionX = 0.5F;
  track.endPositionY = 0.75F;

  EXPECT_TRUE(SameJson(track.Make(), R"({"ManualPersonArmingTrack": {"TargetRect": {
    "StartPoint": {"positionX": 0.125, "positionY": 0.25},
    "EndPoint": {"positionX": 0.5, "positionY": 0.75}}}})"));
}

constexpr char kConfirmation[] = R"({"misinfoConfirm": {
  "pictureURL": "http://example.com/1.jpg", "eventType": "intrusion", "state": "misinfo"}})";

TEST(MisinfoConfirm, IsReadAndWrittenBack) {
  const MisinfoConfirm confirmation(kConfirmation);

  EXPECT_EQ(confirmation.eventType, "intrusion");
  EXPECT_EQ(confirmation.state, "misinfo");
  EXPECT_TRUE(SameJson(confirmation.Make(), kConfirmation));
  SurvivesDamage<MisinfoConfirm>(kConfirmation);
}

TEST(MisinfoConfirm, TakesOnlyTextsAndCutsThemAtAZero) {
  MisinfoConfirm confirmation(kConfirmation);
  confirmation.Parse(R"({"statusCode": 1, "misinfoConfirm": {
    "pictureURL": "a\u0000b", "eventType": 5, "state": "real"}})");

  EXPECT_EQ(confirmation.status.statusCode, 1);
  EXPECT_EQ(confirmation.pictureURL, "a");
  EXPECT_EQ(confirmation.eventType, "intrusion");
  EXPECT_EQ(confirmation.state, "misinfo");
}

TEST(VehicleMonitorTaskCtrl, WritesItsDefaultsAndPlates) {
  VehicleMonitorTaskCtrl task(R"({"VehicleMonitorTaskCtrl": {"presetID": 9}})");
  task.VehicleInfoList = {"AB", "CD"};

  EXPECT_TRUE(SameJson(task.Make(), R"({"VehicleMonitorTaskCtrl": {
    "durationTime": 1440, "intervalTime": 160, "waitingTime": 30, "monitorType": "preset",
    "presetID": 1, "VehicleInfoList": [{"plateLicense": "AB"}, {"plateLicense": "CD"}]}})"));
}

}  // namespace
}  // namespace Orvane
