#include "Orvane/core/XmlNodes.h"
#include "Orvane/facade/ParamInterface.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

using Params = ParamInterface;
using Call = std::function<bool(unsigned int userId)>;

const std::string kSwitches = "/KORVA/Transfers/Switches/";

Operation Calling(const Call& call) {
  return
      [=](unsigned int& /*error*/, int userId) { return call(static_cast<unsigned int>(userId)); };
}

TEST(ParamInterface, FetchesReadTheReplyOrLogOneLine) {
  DeviceStatus status;
  PortBasicList basics;
  PortBasic basic;
  PortRateList rates;
  PortRate rate;
  SwitchesBasicInfo info;
  PortInfo port;
  Wireless wireless;
  PPPoEStatusList links;
  const struct {
    std::string name;
    Call call;
    std::string path;
    const char* reply;
  } fetches[] = {
      {"getSwitchDeviceStatus", [&](auto id) { return Params::getSwitchDeviceStatus(id, status); },
       "/KORVA/System/status\r\n", "<DeviceStatus><deviceUpTime>1</deviceUpTime></DeviceStatus>"},
      {"getSwitchPortBasicList",
       [&](auto id) { return Params::getSwitchPortBasicList(id, basics); },
       kSwitches + "portCfg/portBasic", "<PortBasicList><PortBasic/></PortBasicList>"},
      {"getSwitchPortBasicOne",
       [&](auto id) { return Params::getSwitchPortBasicOne(id, 3, basic); },
       kSwitches + "portCfg/portBasic/3", "<PortBasic><id>3</id></PortBasic>"},
      {"getSwitchPortRateList", [&](auto id) { return Params::getSwitchPortRateList(id, rates); },
       kSwitches + "portCfg/portRate",
       "<PortRateList><PortRate><id>4</id></PortRate></PortRateList>"},
      {"getSwitchPortRateOne", [&](auto id) { return Params::getSwitchPortRateOne(id, 5, rate); },
       kSwitches + "portCfg/portRate/5", "<PortRate><id>5</id></PortRate>"},
      {"getSwitchesBasicInfo", [&](auto id) { return Params::getSwitchesBasicInfo(id, info); },
       kSwitches + "basicInfo", "<SwitchesBasicInfo><portNum>6</portNum></SwitchesBasicInfo>"},
      {"getSwitchesBasicInfoOnePort",
       [&](auto id) { return Params::getSwitchesBasicInfoOnePort(id, 0, port); },
       kSwitches + "basicInfo/portInfo/0", "<PortInfo><id>7</id></PortInfo>"},
      {"getNetworkPortWirelessInfo",
       [&](auto id) { return Params::getNetworkPortWirelessInfo(id, "1", wireless); },
       "/KORVA/System/Network/interfaces/1/wireless", "<Wireless><ssid>yard</ssid></Wireless>"},
      {"getPPPoEStatusList", [&](auto id) { return Params::getPPPoEStatusList(id, links); },
       "/KORVA/System/Network/PPPoE/status", "<PPPoEStatusList><PPPoEStatus/></PPPoEStatusList>"},
  };
  for (const auto& fetch : fetches) {
    SCOPED_TRACE(fetch.name);
    const Observed seen = Answered(Calling(fetch.call), fetch.reply);
    EXPECT_TRUE(seen.result);
    EXPECT_EQ(seen.Sent().line, "GET " + fetch.path);
    EXPECT_EQ(seen.Sent().timeoutMs, 5000U);
    EXPECT_TRUE(Answered(Calling(fetch.call), "no document").result);

    const LogCapture log;
    EXPECT_FALSE(fetch.call(0xFFFFFFFF));
    EXPECT_EQ(log.Errors(), Texts("[fip]Failed to " + fetch.name + ", userID: -1"));
  }
  EXPECT_EQ(List(status.deviceUpTime, basic.id, rates.portRate.id, rate.id, info.portNum, port.id),
            List(1, 3, 4, 5, 6, 7));
  EXPECT_EQ(basics.portBasic.size(), 1U);
  EXPECT_EQ(wireless.ssid, "yard");
  EXPECT_EQ(links.pppoeStatus.size(), 1U);
}

TEST(ParamInterface, AFetchAddsToWhatTheRecordHolds) {
  PortBasicList basics;
  const Operation list =
      Calling([&](auto id) { return Params::getSwitchPortBasicList(id, basics); });
  const std::string reply = "<PortBasicList><PortBasic><id>1</id></PortBasic></PortBasicList>";
  EXPECT_TRUE(Answered(list, reply).result);
  EXPECT_TRUE(Answered(list, reply).result);
  EXPECT_FALSE(Refused(list, 7).result);
  EXPECT_EQ(basics.portBasic.size(), 2U);

  DeviceStatus status;
  status.openFileHandles = 5;
  const Operation fetch =
      Calling([&](auto id) { return Params::getSwitchDeviceStatus(id, status); });
  EXPECT_TRUE(
      Answered(fetch, "<DeviceStatus><deviceUpTime>9</deviceUpTime></DeviceStatus>").result);
  EXPECT_EQ(List(status.deviceUpTime, status.openFileHandles), List(9, 5));
  EXPECT_TRUE(Answered(fetch, "<Status><deviceUpTime>1</deviceUpTime></Status>").result);
  EXPECT_EQ(status.deviceUpTime, 9);
}

TEST(ParamInterface, SettingsSendTheirBodyAndFailSilently) {
  PortRate rate;
  rate.maxSendRate = 100;
  SwitchesBasicInfo info;
  info.macAging = 300;
  const struct {
    Call call;
    std::string path;
    std::string body;
  } settings[] = {
      {[&](auto id) { return Params::putSwitchPortRateOne(id, 12, rate); },
       kSwitches + "portCfg/portRate/12", MakeXmlString(rate, "v2.0")},
      {[&](auto id) { return Params::setSwitchesBasicInfo(id, info); }, kSwitches + "basicInfo",
       MakeXmlString(info, "v2.0")},
      {Params::setSwitchesPortSumClear, kSwitches + "portSumClear", ""},
      {[](auto id) { return Params::setSwitchesPortSumClearOne(id, 2); },
       kSwitches + "portSumClear/2", ""},
      {[](auto id) { return Params::setNetworkPortWirelessInfo(id, "a/b?\r\n"); },
       "/KORVA/System/Network/interfaces/a%2Fb%3F%0D%0A/wireless", ""},
  };
  for (const auto& setting : settings) {
    SCOPED_TRACE(setting.path);
    const Observed seen = Answered(Calling(setting.call), "");
    EXPECT_TRUE(seen.result);
    EXPECT_EQ(seen.Sent().line, "PUT " + setting.path);
    EXPECT_EQ(seen.Sent().body, setting.body);
    EXPECT_EQ(seen.Sent().timeoutMs, 5000U);

    const Observed refused = Refused(Calling(setting.call), 7);
    EXPECT_FALSE(refused.result);
    EXPECT_EQ(refused.errors, Texts());
  }
}

TEST(ParamInterface, AnInterfaceCannotLeaveItsPath) {
  SimulatedDevice device;
  const auto userId = static_cast<unsigned int>(device.Always({}).Handle());
  Wireless wireless;

  EXPECT_FALSE(Params::getNetworkPortWirelessInfo(userId, "..", wireless));
  EXPECT_FALSE(Params::setNetworkPortWirelessInfo(userId, "."));
  EXPECT_TRUE(device.Requests().empty());
}

}  // namespace
}  // namespace Orvane
