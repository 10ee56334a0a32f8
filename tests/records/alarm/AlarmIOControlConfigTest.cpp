#include "Orvane/records/alarm/AlarmIOControlConfig.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(AlarmIOControlConfig, WritesTheStateAndReadsTheAnswerInItsPlace) {
  constexpr char kAnswer[] =
      "<SubscribeEventResponse><statusString>OK</statusString></SubscribeEventResponse>";
  AlarmIOControlConfig config;
  config.outputState = "high&";
  const std::string attributes = AlarmIOControlConfig::GetVersion();

  EXPECT_TRUE(attributes.starts_with(R"(version="2.0" xmlns= ")")) << attributes;
  EXPECT_EQ(AlarmIOControlConfig::StructToXML(config),
            "<IOPortData " + attributes + ">\n<outputState>high&amp;</outputState>\n</IOPortData>");
  config.Parse(kAnswer);
  EXPECT_EQ(config.outputState, "OK");
  SurvivesDamage<AlarmIOControlConfig>(kAnswer);
}

}  // namespace
}  // namespace Orvane
