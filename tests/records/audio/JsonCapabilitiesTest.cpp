#include "Orvane/records/audio/AudioAlarmCap.h"
#include "Orvane/records/audio/AudioDetectionSearchCapability.h"
#include "Orvane/records/audio/AudioDetectiontriggerCap.h"
#include "Orvane/records/audio/ImportAudioLibCap.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(AudioAlarmCap, IsPresentWhenTheDeviceAnswers) {
  AudioAlarmCap cap;
  const Operation fetch = Into(cap, AudioAlarmCap::GetAudioCapabilities);

  const Observed answered = Answered(fetch, "");
  EXPECT_TRUE(answered.result && cap.present);
  EXPECT_EQ(answered.Sent().line,
            "GET /KORVA/Event/triggers/notifications/AudioAlarm?format=json\r\n");
  EXPECT_EQ(answered.Sent().lineLength, 128U);

  const Observed refused = Refused(fetch, 29);
  EXPECT_FALSE(refused.result || cap.present);
  EXPECT_EQ(refused.debugs, Texts("[kvd]failure to AudioAlarmCap::GetAudioCapabilities, userID = "
                                  "[user], error code = [29]"));
  ExpectGrowth(fetch, {.step = 16384, .limit = 1638400});
}

TEST(AudioSearchCapabilities, ArePresentForAnyDocumentButNull) {
  EXPECT_TRUE(AudioDetectionSearchCapability("{}").present);
  EXPECT_TRUE(AudioRecordSearchCapability("[]").present);
  EXPECT_FALSE(AudioDetectionSearchCapability("{").present);
  EXPECT_FALSE(AudioRecordSearchCapability("null").present);
  SurvivesDamage<AudioDetectionSearchCapability>(R"({"statusCode": 1})");
  SurvivesDamage<AudioRecordSearchCapability>(R"({"statusCode": 1})");
}

TEST(ImportAudioLibCap, ABadRangeSpoilsOnlyItself) {
  constexpr char kLimits[] = R"({"SourceData": {"UUID": {"@min": 1, "@max": 32}},
    "DestinationData": {"audioLibID": {"@min": 2, "@max": "many"}, "audioSampleID": {"@max": 48},
      "audioID": {"@max": 64}, "sampleName": {"@max": 128},
      "sampleType": {"@opt": {"a": "normal", "b": "fault"}}}})";
  const ImportAudioLibCap cap(kLimits);
  const ImportAudioLibDestinationData& target = cap.DestinationData;

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(List(cap.SourceData.UUID.min, cap.SourceData.UUID.max), List(1, 32));
  EXPECT_EQ(List(target.audioLibID.min, target.audioLibID.max), List(2, 0));
  EXPECT_EQ(List(target.audioSampleID.max, target.audioID.max, target.sampleName.max),
            List(48, 64, 128));
  EXPECT_EQ(target.sampleType, Texts("normal", "fault"));
  EXPECT_FALSE(ImportAudioLibCap(R"({"DestinationData": "none"})").present);
  SurvivesDamage<ImportAudioLibCap>(kLimits);
}

TEST(AudioDetectiontriggerCap, LooksForTheCentreInEveryTrigger) {
  constexpr char kTriggers[] = R"({"EventTriggerCap": {"a": {"TriggerList": {"not": "a list"}},
    "b": {"TriggerList": [{"notificationMethod": {"@opt": ["beep"]}},
                          {"notificationMethod": {"@opt": ["email", "center", []]}}]}}})";
  EXPECT_TRUE(AudioDetectiontriggerCap(kTriggers).isSupportCenter);

  const AudioDetectiontriggerCap local(
      R"({"EventTriggerCap": [{"TriggerList": [{"notificationMethod": {"@opt": ["beep"]}}]}]})");
  EXPECT_TRUE(local.present);
  EXPECT_FALSE(local.isSupportCenter);
  SurvivesDamage<AudioDetectiontriggerCap>(kTriggers);
}

}  // namespace
}  // namespace Orvane
