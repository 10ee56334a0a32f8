#include "Orvane/records/environment/IoTGateway.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kChildren[] = R"({"pageCount": 2, "childList": [
  {"childDevID": "c-1", "connected": true,
   "tags": [{"Key": "childDescription", "Value": "Window"}, {"Key": "deviceType", "Value": 4357}],
   "sensorDataList": [
     {"sensorDataType": "pushPullStatus", "currentvalue": 3},
     {"sensorDataType": "pushPullStatus", "currentvalue": 4},
     {"sensorDataType": "pushPullStatus", "currentvalue": 7},
     {"sensorDataType": "pushPullStatus", "currentvalue": -1},
     {"sensorDataType": "humidity", "currentvalue": "damp"}]},
  {"childDevID": "c-2",
   "sensorDataList": {"only": {"sensorDataType": "pushPullStatus", "currentvalue": 6}}}]})";

TEST(ChildManageCap, IsTrueOnceTheGatewaySaysEither) {
  constexpr char kReply[] = R"({"IoTGatewayCap": {"isSupportChildmanage": true}})";
  ChildManageCap cap;
  const Operation fetch = Into(cap, ChildManageCap::GetChildManageCapability);

  EXPECT_EQ(Answered(fetch, kReply).Sent().line,
            "GET /KORVA/IoTGateway/capabilities?format=json\r\n");
  EXPECT_TRUE(cap.isSupportChildmanage);
  EXPECT_TRUE(Answered(fetch, R"({"IoTGatewayCap": {"isSupportChildmanage": false}})").result);
  EXPECT_FALSE(cap.isSupportChildmanage);
  EXPECT_EQ(Answered(fetch, R"({"IoTGatewayCap": {}})").error, 23U);
  ExpectGrowth(fetch, {.step = 16384, .extendedErrors = true});
  SurvivesDamage<ChildManageCap>(kReply);
}

TEST(PushPullControlCap, LooksForAChildOfTheTypeOnTheFirstPage) {
  PushPullControlCap cap;
  cap.pageIndex = 5;
  const Operation fetch = Into(cap, PushPullControlCap::GetPushPullControlCapability);
  const Observed found = Answered(fetch, kChildren);

  EXPECT_TRUE(found.result);
  EXPECT_EQ(found.Sent().line,
            "POST /KORVA/IoTGateway/SensorDetaiMgr/SearchSensorDetailInfo?format=json\r\n");
  EXPECT_TRUE(SameJson(found.Sent().body, R"({"pageSize": 100, "pageIndex": 1})"));
  EXPECT_TRUE(cap.pushPullSupported && cap.pushPullChildFound);

  const Observed other = Answered(
      fetch, R"({"pageCount": 3, "childList": [{"tags": [{"Key": "deviceType", "Value": "1"}]}]})");
  EXPECT_FALSE(other.result);
  EXPECT_EQ(other.error, 23U);
  EXPECT_EQ(cap.pageCount, 3);
  ExpectGrowth(fetch, {.step = 16384, .extendedErrors = true});
  SurvivesDamage<PushPullControlCap>(kChildren);
}

TEST(SensorDetailsInfoRes, ReadsChildrenAndTheirSensors) {
  SensorDetailsInfoRes details(kChildren);
  details.Parse("null");

  EXPECT_EQ(details.pageCount, 2);
  EXPECT_EQ(details.childDevIDs, Texts("c-1", "c-2"));
  EXPECT_EQ(details.offline, List(false, true));
  EXPECT_EQ(details.childDescriptions, Texts("Window"));
  EXPECT_EQ(details.pushPullStates, List(0, 1, 1));
  details.pageIndex = 2;
  EXPECT_TRUE(SameJson(details.Make(), R"({"pageSize": 100, "pageIndex": 2})"));

  SurvivesDamage(kChildren, [](const std::string& text) {
    const SensorDetailsInfoRes damaged(text);
    EXPECT_EQ(damaged.offline.size(), damaged.childDevIDs.size()) << text;
  });
}

TEST(SensorDetailsInfoRes, ADescriptionThatIsNoTextEndsTheReading) {
  const SensorDetailsInfoRes details(R"({"childList": [
    {"childDevID": "c-1", "tags": [{"Key": "childDescription", "Value": 1}]},
    {"childDevID": "c-2"}]})");

  EXPECT_EQ(details.childDevIDs, Texts("c-1"));
  EXPECT_TRUE(details.childDescriptions.empty());
}

TEST(PushPullControlParams, WritesWhatItRead) {
  constexpr char kCommand[] = R"({"pushPullControlParams": 2})";
  PushPullControlParams command(kCommand);
  command.Parse("{}");

  EXPECT_TRUE(SameJson(command.Make(), kCommand));
  SurvivesDamage<PushPullControlParams>(kCommand);
}

}  // namespace
}  // namespace Orvane
