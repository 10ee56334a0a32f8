#include "Orvane/records/audio/CPickupAudioChannels.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kChannels[] = R"({"statusCode": 1, "audioChannelList": [
  {"auidoID": "bad", "name": "hall"},
  {"onlineStatus": true},
  {"auidoID": 2, "name": "desk", "enabled": true, "boundVideoChannelID": 3,
   "channelStatus": {"onlineStatus": true}}]})";

TEST(CPickupAudioChannels, KeepsEveryChannelAsFarAsItCanBeRead) {
  CPickupAudioChannels channels(kChannels);
  EXPECT_TRUE(channels.audioChannelList.empty());
  channels.Parse(kChannels);

  EXPECT_EQ(channels.status.statusCode, 1);
  const auto& list = channels.audioChannelList;
  ASSERT_EQ(list.size(), 3U);
  EXPECT_EQ(list[0].name, "");
  EXPECT_EQ(List(list[1].auidoID, list[1].boundVideoChannelID), List(-1, -1));
  EXPECT_FALSE(list[1].onlineStatus);
  EXPECT_EQ(List(list[2].auidoID, list[2].boundVideoChannelID), List(2, 3));
  EXPECT_EQ(list[2].name, "desk");
  EXPECT_TRUE(list[2].enabled);
  EXPECT_TRUE(list[2].onlineStatus);
  SurvivesDamage<CPickupAudioChannels>(kChannels);
}

TEST(CPickupAudioChannels, ReadsOneChannelFromItsOwnText) {
  CPickupAudioChannelNode channel;
  channel.Parse(R"({"auidoID": 2})");

  EXPECT_EQ(channel.auidoID, 2);
}

}  // namespace
}  // namespace Orvane
