#include "Orvane/records/switching/PortPoe.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(PortPoe, KeepsAPortThatCannotBeReadAndGoesOn) {
  constexpr char kPorts[] = R"({"ports": [{"ID": "3", "enabled": true},
    {"ID": 4, "enabled": true, "usePower": 4.5, "portName": "gate"}]})";
  PortPoeConfiguration power(kPorts);
  EXPECT_TRUE(power.ports.empty()) << "only Parse reads";
  power.Parse(kPorts);

  ASSERT_EQ(power.ports.size(), 2U);
  EXPECT_FALSE(power.ports[0].enabled);
  PortPoes& gate = power.ports[1];
  gate.Parse(R"({"portName": null})");
  EXPECT_EQ(gate.ID, 4);
  EXPECT_TRUE(gate.enabled);
  EXPECT_EQ(gate.usePower, 4.5F);
  EXPECT_EQ(gate.portName, "gate");
  SurvivesDamage<PortPoeConfiguration>(kPorts);
}

TEST(PortPoe, APortKeepsTheBytesOfItsNameAsTheDeviceSentThem) {
  // A name in a code page other than UTF-8, which a second pass through JSON text would mangle.
  PortPoeConfiguration power;
  power.Parse("{\"ports\": [{\"ID\": 1, \"portName\": \"h\xE9\xFF\"}]}");

  ASSERT_EQ(power.ports.size(), 1U);
  EXPECT_EQ(power.ports[0].portName, "h\xE9\xFF");
}

TEST(PortPoe, WritesTheListThatItRead) {
  constexpr char kList[] = R"({"PortPOEInfoList": [{"PortPOEInfo": {"id": -2, "enabled": true}}]})";
  PortPoeInfoList list;
  list.Parse(kList);

  EXPECT_TRUE(SameJson(list.Make(), kList));
  SurvivesDamage<PortPoeInfoList>(kList);
}

TEST(PortPoe, AListKeepsAnElementThatIsNoObjectAndAppends) {
  constexpr char kList[] =
      R"({"PortPOEInfoList": [5, {"PortPOEInfo": {"id": 2, "enabled": true}}]})";
  PortPoeInfoList list(kList);
  EXPECT_TRUE(list.PortPOEInfoList.empty()) << "only Parse reads";
  list.Parse(kList);
  list.Parse(kList);
  list.Parse(R"({"PortPOEInfoList": {"a": 1}})");

  ASSERT_EQ(list.PortPOEInfoList.size(), 4U);
  EXPECT_EQ(List(list.PortPOEInfoList[0].id, list.PortPOEInfoList[1].id), List(0, 2));
  EXPECT_EQ(List(list.PortPOEInfoList[0].enabled, list.PortPOEInfoList[1].enabled),
            List(false, true));
}

TEST(PortPoe, ARequestWithoutPortsIsNull) {
  PortPoeConfig request;
  EXPECT_EQ(request.Make(), "null\n");

  request.ports.emplace_back().id = 6;
  EXPECT_TRUE(SameJson(request.Make(), R"({"ports": [{"id": 6, "enabled": false}]})"));
}

}  // namespace
}  // namespace Orvane
