#include "Orvane/records/alert/AudioDetectionEvent.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kEvent[] = R"({
  "ipAddress": "192.0.2.7", "portNo": 80, "protocol": "HTTP", "channelID": 2, "dateTime": "noon",
  "activePostCount": 3, "eventType": "sound", "eventState": "active", "eventDescription": "Glass",
  "deviceID": "d-1",
  "AudioDetectionInfo": {
    "UUID": "u-1", "audioID": 4, "audioName": "Shatter", "matchLevel": 5, "sampleName": "Pane",
    "audioFile": {"resourcesContentType": "url", "resourcesContent": "http://example.com/a"},
    "SampleAudioFile": {"resourcesContentType": "binary", "resourcesContent": "part-2"}}})";

TEST(AudioDetectionEvent, IsRead) {
  const AudioDetectionEvent event(kEvent);

  const AudioDetectionInfo& info = event.audioDetectionInfo;
  EXPECT_EQ(
      List(event.portNo, event.channelID, event.activePostCount, info.audioID, info.matchLevel),
      List(80, 2, 3, 4, 5));
  EXPECT_EQ(Texts(event.ipAddress, event.protocol, event.dateTime, event.eventType,
                  event.eventState, event.eventDescription, event.deviceID),
            Texts("192.0.2.7", "HTTP", "noon", "sound", "active", "Glass", "d-1"));
  EXPECT_EQ(Texts(info.uuid, info.audioName, info.sampleName, info.audioFile.resourcesContent,
                  info.sampleAudioFile.resourcesContentType),
            Texts("u-1", "Shatter", "Pane", "http://example.com/a", "binary"));
  SurvivesDamage<AudioDetectionEvent>(kEvent);
}

TEST(AudioDetectionEvent, AMissingKeyKeepsItsValueAndABadOneEndsTheReading) {
  const AudioDetectionEvent event(R"({"protocol": "HTTP", "channelID": "2", "dateTime": "noon"})");

  EXPECT_EQ(List(event.portNo, event.channelID), List(-1, -1));
  EXPECT_EQ(Texts(event.protocol, event.dateTime), Texts("HTTP", ""));
}

}  // namespace
}  // namespace Orvane
