#include "Orvane/records/models/BridgeRegionData.h"
#include "Orvane/records/models/ModelFile.h"
#include "Orvane/records/models/SystemDateTime.h"
#include "Orvane/records/models/TopLevelKeys.h"
#include "Orvane/records/models/UPnPPortStatusList.h"
#include "Orvane/records/models/WebAccess.h"
#include "Orvane/records/models/WiFi.h"
#include "Orvane/records/models/WorkStatus.h"
#include "Orvane/records/models/ZoltStatusData.h"
#include "RoundTrip.h"

namespace Orvane {
namespace {

using WIFIMgr::GetWiFiTransmissionStatusList::WiFiTransmissionStatusList;
using WIFIMgr::WirelessConfigList::WirelessConfigListData;

TEST(DeviceModels, SmallDocuments) {
  RoundTrip<DynamicCapability::GetModelFile::FilePathTypeData>(
      R"({"filePathType": "URL", "filePath": "http://example.com/model"})");
  RoundTrip<DynamicCapability::GetModelFile::FilePathData>(R"({"filePath": "/model"})");
  RoundTrip<DynamicCapability::BridgeRegion::BridgeRegionData>(R"({"countryID": 276})");
  RoundTrip<ZoltStatusData>(R"({"status": 400, "code": "0x10", "errorMsg": "Bad port"})");
  RoundTrip<WIFIMgr::GetWiFiTransmissionStatusList::NetworkCardIDData>(R"({"networkCardID": 2})");
}

TEST(DeviceModels, AllowedCountriesAreAppendedAndNoteNoKeys) {
  auto capability = RoundTrip<DynamicCapability::BridgeRegion::BridgeRegionCapabilityData>(
      R"({"properties": {"countryID": {"enum": [1, 2]}}})");
  capability.Parse(CJsonFixture(R"({"properties": {"countryID": {"enum": [4, "x"]}}})").Tree());
  capability.Parse(CJsonFixture(R"({"properties": {"countryID": {}}})").Tree());

  EXPECT_EQ(capability.countryIDs, List(1, 2, 4, 0));
  EXPECT_TRUE(capability.parsedKeys.empty());
}

TEST(DeviceModels, WebAccess) {
  using Http = HTTPAccess::HTTPAccessCfg::EnabledData;
  using Https = HTTPAccess::HTTPSAccessCfg::EnabledData;
  using WebInfo = InfoMgr::DeviceWebInfo::LocalWebProtocolTypeData;
  RoundTrip<Http>(R"({"enabled": true, "portNo": 80, "connectTime": 30})");
  RoundTrip<Https>(
      R"({"enabled": false, "redirectEnabled": true, "portNo": 443, "connectTime": 30})");
  RoundTrip<WebInfo>(R"({"localWebProtocolType": "HTTPS", "isSupportClientProxyWEB": true,
    "isSupportIEBrowser": false})");

  EXPECT_EQ(Http().portNo, -1);
  EXPECT_EQ(Https().portNo, -1);
  EXPECT_TRUE(WebInfo().isSupportIEBrowser);
}

TEST(DeviceModels, WorkStatus) {
  const auto status = RoundTrip<SystemMaintenance::WorkStatus::CurrentDeviceTimeData>(R"({
    "currentDeviceTime": "08:00", "deviceUpTime": 1, "shutdownTime": "07:00",
    "TemperatureList": [{"tempSensorDescription": "case", "temperature": 2}],
    "FanList": [{"fanDescription": "rear", "speed": 3}],
    "CPUList": [{"CPUDescription": "main", "CPUUtilization": 4}],
    "MemoryList": [{"memoryDescription": "ram", "memoryUsage": 1.5, "memoryAvailable": 2.5,
      "flashErasureTimes": 5}],
    "openFileHandles": 6, "TECList": [{"id": 7, "state": "cooling", "temperature": 8}],
    "hearter": "a", "supplyVoltage": "b", "wiper": "c", "supplementLight": "d", "GPS": "e",
    "compass": "f", "watchdog": "g", "microphone": "h", "loudspeaker": "i",
    "batteryPercentage": 9, "mainboardTemperature": 10, "doorLock": "j", "magneticDoor": "k",
    "channelController": "l", "localController": "m", "dropArm": "n", "antiDismantle": "o",
    "motor": "p", "syncWestern": "q", "thermometryModule": "r", "cardReaderOnline": "s",
    "previewConnectNum": 11, "guardConnectNum": 12, "SDCard": "t",
    "ICRInfo": {"switchingTimes": 13, "sportsTotalStep": 14},
    "zoomMotorStatusInfo": {"sportsReverseNumber": 15, "sportsTotalStep": 16},
    "focusMotorStatusInfo": {"sportsReverseNumber": 17, "sportsTotalStep": 18},
    "PTMotorStatusInfo": {"horizontalRotationCircle": 19, "verticalDirectionRotationCircle": 20},
    "SDCardStatusInfo": {"videoRewritingTimes": 21, "snapshotRewritingTimes": 22}})");

  EXPECT_EQ(status.cpuList.at(0).cpuUtilization, 4);
  EXPECT_EQ(status.zoomMotorStatusInfo.sportsTotalStep, 16);
  EXPECT_EQ(status.focusMotorStatusInfo.sportsReverseNumber, 17);
}

TEST(DeviceModels, TimeAndPortMappings) {
  RoundTrip<TimeMgr::SystemDateTime::DateTimeTypeData>(R"({"dateTimeType": "NTP", "time": "08:00",
    "NTPServer": {"addressingFormatType": "hostname", "hostName": "time.example.com",
      "ipV4Address": "192.0.2.1", "ipV6Address": "2001:db8::1", "portNo": 123,
      "synchronizeInterval": 60, "GB28181PlatformNo": 2},
    "satellite": {"synchronizeInterval": 30}})");
  RoundTrip<UPnPMgr::GetUPnPPortStatusList::EnabledData>(R"({"enabled": true, "portStatusList": [
    {"ID": 1, "enabled": true, "internalIpV4Address": "192.0.2.7", "internalPort": "http",
     "internalPortID": 2, "externalPort": 8080, "UPnPPortStatus": "active", "protocolType": "TCP",
     "applicationDescription": "web"}]})");
}

TEST(DeviceModels, OnlyTrueAndOneSetAFlag) {
  const std::pair<std::string, bool> cases[] = {{"true", true},       {"1", true},
                                                {"1.5", true},        {"2", false},
                                                {R"("true")", false}, {"null", false}};
  for (const auto& [value, enabled] : cases) {
    const auto upnp =
        ModelOf<UPnPMgr::GetUPnPPortStatusList::EnabledData>(R"({"enabled": )" + value + "}");
    EXPECT_EQ(upnp.enabled, enabled) << value;
    EXPECT_EQ(upnp.parsedKeys, Keys{"enabled"}) << value;
  }
}

TEST(DeviceModels, AListTakesTheChildrenOfAnyValue) {
  const auto status = ModelOf<SystemMaintenance::WorkStatus::CurrentDeviceTimeData>(
      R"({"FanList": {"rear": {"speed": 3}, "front": {"speed": 4}}, "TECList": 5})");

  ASSERT_EQ(status.fanList.size(), 2U);
  EXPECT_EQ(List(status.fanList[0].speed, status.fanList[1].speed), List(3, 4));
  EXPECT_TRUE(status.tecList.empty());
  EXPECT_EQ(status.parsedKeys, (Keys{"FanList", "TECList"}));
}

TEST(WiFiModels, ListsAreBareArrays) {
  const auto status = RoundTrip<WiFiTransmissionStatusList>(R"([
    {"ID": 1, "MAC": "00:00:5e:00:53:01", "ipAddress": "192.0.2.7", "signalIntensity": -62,
     "noise": -95, "sendRate": 1.1, "receptionRate": 2.1, "realTimeSendRate": 3.1,
     "realTimeRecvRate": 4.1, "linkHoldTime": 5.1, "distance": 6.1}])");
  EXPECT_TRUE(status.parsedKeys.empty());

  const auto settings = RoundTrip<WirelessConfigListData>(R"([
    {"ID": 1, "enabled": true, "workScene": "bridge", "wirelessStandardType": "ac", "SSID": "yard",
     "securityMode": "outer", "wirelessSecurity": {"securityMode": "inner",
       "WPA": {"algorithmType": "AES", "sharedKey": "example-key", "wpaKeyLength": 11}},
     "password": "example", "band": "5G", "wirelessChannel": "auto",
     "channelConfig": {"countryID": 276, "bandwidth": "40", "channel": "36"}, "baseNoise": -90}])");
  EXPECT_EQ(settings.configs.at(0).wirelessSecurity.securityMode, "inner");
}

TEST(WiFiModels, ListsHoldOneDefaultEntryUntilTheyAreRead) {
  EXPECT_TRUE(SameJson(Printed(WiFiTransmissionStatusList().CJSONPtr()), R"([
    {"ID": 0, "MAC": "", "ipAddress": "", "signalIntensity": 0, "noise": 0, "sendRate": -1,
     "receptionRate": -1, "realTimeSendRate": -1, "realTimeRecvRate": -1, "linkHoldTime": 0,
     "distance": -1}])"));
  EXPECT_EQ(WirelessConfigListData().configs.size(), 1U);
  EXPECT_TRUE(ModelOf<WirelessConfigListData>("[]").configs.empty());
  EXPECT_EQ(ModelOf<WirelessConfigListData>(R"([{}, 7, {"ID": 3}])").configs.at(2).id, 3);
}

TEST(DeviceModels, NumbersKeepThePrecisionOfTheirMember) {
  namespace work = SystemMaintenance::WorkStatus;
  const struct {
    std::string (*kinds)();
    std::string expected;
  } cases[] = {
      {NumberKinds<work::Memory>, "memoryUsage=float memoryAvailable=float "},
      {NumberKinds<WIFIMgr::GetWiFiTransmissionStatusList::WiFiTransmissionStatus>,
       "sendRate=double receptionRate=double realTimeSendRate=double realTimeRecvRate=double "
       "linkHoldTime=double distance=double "},
      {NumberKinds<work::CurrentDeviceTimeData>, ""},
      {NumberKinds<work::Temperature>, ""},
      {NumberKinds<work::Fan>, ""},
      {NumberKinds<work::CPU>, ""},
      {NumberKinds<work::TEC>, ""},
      {NumberKinds<TimeMgr::SystemDateTime::DateTimeTypeData>, ""},
      {NumberKinds<UPnPMgr::GetUPnPPortStatusList::PortStatus>, ""},
      {NumberKinds<WIFIMgr::WirelessConfigList::WirelessConfig>, ""},
      {NumberKinds<HTTPAccess::HTTPSAccessCfg::EnabledData>, ""},
      {NumberKinds<DynamicCapability::BridgeRegion::BridgeRegionData>, ""},
      {NumberKinds<ZoltStatusData>, ""},
  };
  for (const auto& [kinds, expected] : cases) EXPECT_EQ(kinds(), expected);
}

TEST(TopLevelKeys, AreFoundInAnyLetterCaseAndNowhereElse) {
  const struct {
    const char* json;
    std::string value;
  } cases[] = {
      {R"({"Status": {"a": 1}})", "{\n\t\"a\":\t1\n}"},
      {R"({"status": 5, "status": 6} and more)", "5"},
      {R"({"status": "ok"})", R"("ok")"},
      {R"({"status": null})", "null"},
      {R"({"inner": {"status": 5}})", ""},
      {R"(["status"])", ""},
      {R"({"status": 5)", ""},
      {"", ""},
  };
  for (const auto& [json, value] : cases) {
    EXPECT_EQ(ExtractObjectToString(json, "status"), value) << json;
    EXPECT_EQ(HasMember(json, "status"), !value.empty()) << json;
  }
}

}  // namespace
}  // namespace Orvane
