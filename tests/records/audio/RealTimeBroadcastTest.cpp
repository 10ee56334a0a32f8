#include "Orvane/records/audio/RealTimeBroadcast.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(RealTimeBroadcast, NamesAnOutputOnlyWhenOneIsSet) {
  RealTimeBroadcastTTS speech;
  speech.command = "start";
  speech.TTSContent = "Mind the gap";
  speech.TTSLanguageType = "english";
  speech.voiceType = "female";
  speech.audioVolume = 60;
  const std::string keys = R"({"command": "start", "TTSContent": "Mind the gap", "audioLevel": 13,
    "TTSLanguageType": "english", "voiceType": "female", "audioVolume": 60)";

  EXPECT_TRUE(SameJson(speech.Make(), keys + "}"));
  speech.audioOutID = 2;
  EXPECT_TRUE(SameJson(speech.Make(), keys + R"(, "audioOutID": [2]})"));
}

TEST(RealTimeBroadcast, VolumesGoBackToTheOutputsTheyCameFrom) {
  constexpr char kVolumes[] =
      R"({"BroadcastAudioList": [{"audioID": 1, "volume": 5, "audioVolume": 7}]})";
  RealTimeBroadcastVolumeOutCfg volumes;
  EXPECT_EQ(volumes.Make(), "null\n");

  volumes.Parse(kVolumes);
  EXPECT_TRUE(SameJson(volumes.Make(), kVolumes));
  VolumeOutCfg& output = volumes.BroadcastAudioList.at(0);
  output.Parse(R"({"audioVolume": 8, "audioID": "x"})");
  EXPECT_EQ(output.audioID, 1);
  EXPECT_EQ(output.volume, 5);
  EXPECT_EQ(output.audioVolume, 8);
  SurvivesDamage<RealTimeBroadcastVolumeOutCfg>(kVolumes);
}

TEST(RealTimeBroadcast, ReadsTypesUpToABadOne) {
  constexpr char kStatus[] =
      R"({"audioOutStatusList": [{"broadcastType": 1}, {}, {"broadcastType": "2"}, {}]})";
  AduioOutStatus status;
  status.Parse(kStatus);

  EXPECT_EQ(status.broadcastType, List(1, 0));
  SurvivesDamage<AduioOutStatus>(kStatus);
}

TEST(RealTimeBroadcast, ASearchIsAnsweredByAListOfLists) {
  constexpr char kAnswer[] =
      R"([{"audioOutStatusList": [{"broadcastType": 2}, {"broadcastType": 3}]},
    null, {"audioOutStatusList": [{"broadcastType": 4}]}])";
  SearchAduioOutStatus search;
  EXPECT_EQ(search.Make(), "null\n");

  search.audioOutID = {1, 5};
  search.Parse(kAnswer);
  search.Parse(R"({"audioOutStatusList": [{"broadcastType": 9}]})");
  EXPECT_EQ(search.broadcastType, List(2, 3, 4));
  EXPECT_TRUE(SameJson(search.Make(), R"({"audioOutID": [1, 5]})"));
  SurvivesDamage<SearchAduioOutStatus>(kAnswer);
}

}  // namespace
}  // namespace Orvane
