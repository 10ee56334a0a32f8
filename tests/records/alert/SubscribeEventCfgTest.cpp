#include "Orvane/records/alert/SubscribeEventCfg.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(SubscribeEventCfg, WritesTheRequest) {
  SubscribeEventCfg cfg;
  cfg.channelMode = "all";
  cfg.eventMode = "a&b";

  EXPECT_TRUE(SubscribeEventCfg::GetVersion().starts_with(R"(version="2.0" xmlns= ")"));
  EXPECT_EQ(SubscribeEventCfg::StructToXML(cfg),
            "<SubscribeEvent " + SubscribeEventCfg::GetVersion() + R"(>
<channelMode>all</channelMode>
<eventMode>a&amp;b</eventMode>
</SubscribeEvent>)");
}

TEST(SubscribeEventCfg, ReadsTheAnswer) {
  constexpr char kAnswer[] = R"(<SubscribeEventResponse>
    <id>7</id><FailedEventList><FailedEvent/></FailedEventList></SubscribeEventResponse>)";
  const SubscribeEventCfg cfg(kAnswer);

  EXPECT_EQ(cfg.id, 7U);
  EXPECT_TRUE(cfg.failedEventList);
  EXPECT_FALSE(cfg.present);
  EXPECT_FALSE(
      SubscribeEventCfg("<SubscribeEventResponse><FailedEventList/></SubscribeEventResponse>")
          .failedEventList);
  SurvivesDamage<SubscribeEventCfg>(kAnswer);
}

}  // namespace
}  // namespace Orvane
