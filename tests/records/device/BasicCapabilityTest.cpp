#include "Orvane/records/device/BasicCapability.h"
#include "Orvane/records/device/OptionConverters.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kBasicCapability[] = R"(<BasicCapability>
  <HardwareCapability>
    <HardwareVersion>3</HardwareVersion><USBVersion>-2</USBVersion><POESupport>1</POESupport>
    <IPChannelNum>32</IPChannelNum>
    <RS485><localRs485No min="1" max="2"/></RS485>
    <ZoneNum><wirelessZoneNo min="9" max="16"/></ZoneNum>
    <sirenNo min="1" max="3"/>
    <TriggerNum><extendTriggerNo min="5" max="8"/></TriggerNum>
    <Sensor><totalSensorNum>6</totalSensorNum><expandSensorNo min="4" max="6"/></Sensor>
  </HardwareCapability>
  <SoftwareCapability>
    <DDNSHostType>1,2</DDNSHostType><MaxLoginNum>128</MaxLoginNum><UploadFTP>1</UploadFTP>
    <LocalVout><mainVoutType opt="VGA,HDMI"/></LocalVout>
    <NeedReboot>
      <EsataUseageChange>2</EsataUseageChange><RestoreConfig>1</RestoreConfig>
      <NetPortChange>1</NetPortChange>
    </NeedReboot>
    <heatMap/><Support3DPTZ>true</Support3DPTZ><isSupportGetThumbnails>false</isSupportGetThumbnails>
    <WEBLocation>local</WEBLocation><isEsdCheck>true</isEsdCheck>
  </SoftwareCapability>
</BasicCapability>)";

TEST(BasicCapability, IsFetchedAndRead) {
  BasicCapability basic;
  const Observed seen =
      Answered(Into(basic, BasicCapability::GetBasicCapability), kBasicCapability);

  EXPECT_TRUE(seen.result && basic.present);
  EXPECT_EQ(seen.Sent().command, 1U);
  EXPECT_EQ(seen.debugs, Texts("[AbilityTime]Start to get BasicCapability",
                               "[AbilityTime]Finish to get BasicCapability"));

  const HardwareCapability& hardware = basic.hardwareCapability;
  EXPECT_EQ(List(hardware.hardwareVersion, hardware.ipChannelNum, hardware.sensor.totalSensorNum),
            List(3U, 32U, 6U));
  EXPECT_EQ(hardware.usbVersion, -2);
  EXPECT_TRUE(hardware.poeSupport);
  EXPECT_EQ(hardware.rs485.localRs485No, Range(1, 2));
  EXPECT_EQ(hardware.zoneNum.wirelessZoneNo, Range(9, 16));
  EXPECT_EQ(hardware.sirenNo, Range(1, 3));
  EXPECT_EQ(hardware.triggerNum.extendTriggerNo, Range(5, 8));
  EXPECT_EQ(hardware.sensor.expandSensorNo, Range(4, 6));

  const SoftwareCapability& software = basic.softwareCapability;
  EXPECT_EQ(software.ddnsHostType, List(1, 2));
  EXPECT_EQ(software.maxLoginNum, 128U);
  EXPECT_EQ(software.localVout.mainVoutType.opt, Texts("VGA", "HDMI"));
  const NeedReboot& reboot = software.needReboot;
  EXPECT_EQ(List(reboot.esataUseageChange, reboot.restoreConfig, reboot.netPortChange),
            List(2U, 3U, 1U));
  EXPECT_TRUE(software.heatMap && software.isSupportGetThumbnails) << "being listed is enough";
  EXPECT_TRUE(software.support3DPTZ && software.isEsdCheck);
  EXPECT_EQ(software.webLocation, "local");
  SurvivesDamage<BasicCapability>(kBasicCapability);
}

TEST(BasicCapability, ADecoderAbilityAloneDoesNotMakeItPresent) {
  const BasicCapability basic(
      "<BasicCapability><SoftwareCapability><DDNSHostType>,,</DDNSHostType><DecoderAbility/>"
      "</SoftwareCapability></BasicCapability>");

  EXPECT_TRUE(basic.softwareCapability.decoderAbility);
  EXPECT_FALSE(basic.present);
}

TEST(BasicCapability, ReportsAReplyPastTheLimit) {
  BasicCapability basic;
  const Observed seen = ExpectGrowth(Into(basic, BasicCapability::GetBasicCapability),
                                     {.step = 8192, .limit = 81920, .extendedErrors = true});

  EXPECT_EQ(seen.errors, Texts("[KVD]failure to CCapabilityApp::GetBasicCapability, userID = "
                               "[user], error code = [43]"));
}

TEST(BasicCapability, TheFirstSavedFlagStays) {
  bool supported = true;
  EXPECT_FALSE(BasicCapability::GetIsSupper3DPTZAbility(supported, "192.0.2.9", "8000"));
  EXPECT_TRUE(supported);

  EXPECT_TRUE(BasicCapability::SaveIsSupper3DPTZAbility(false, "192.0.2.9", "8000"));
  EXPECT_TRUE(BasicCapability::SaveIsSupper3DPTZAbility(true, "192.0.2.9", "8000"));
  EXPECT_TRUE(BasicCapability::GetIsSupper3DPTZAbility(supported, "192.0.2.9", "8000"));
  EXPECT_FALSE(supported);
  EXPECT_FALSE(BasicCapability::GetIsSupper3DPTZAbility(supported, "192.0.2.9", "8001"));
}

/// The words of an attribute "opt", as the converters are handed them.
OptElement<std::string> Words(std::vector<std::string> words) {
  OptElement<std::string> options;
  options.opt = std::move(words);
  return options;
}

TEST(OptionConverters, AskTheDeviceAboutFtpOnlyWhenItIsNotListed) {
  using enum AlarmHandleType::HandleType;
  SimulatedDevice device;
  device.On(1, {kBasicCapability});
  std::vector<AlarmHandleType::HandleType> types;

  EXPECT_TRUE(ConvertHandleTypeFromXmlStr(types, Words({"uploadftp", "center"}), device.Handle()));
  EXPECT_EQ(types, List(kUploadFtp, kCenter));
  OptElement<std::string> empty;
  empty.present = true;
  EXPECT_FALSE(ConvertHandleTypeFromXmlStr(types, empty, device.Handle()));
  EXPECT_TRUE(device.Requests().empty());

  EXPECT_TRUE(ConvertHandleTypeFromXmlStr(types, Words({"monitor"}), device.Handle()));
  EXPECT_EQ(types, List(kMonitor, kUploadFtp));
}

TEST(OptionConverters, LogTheWordsThatTheyDoNotKnow) {
  const LogCapture log;
  std::vector<AlarmHandleType::HandleType> handling;
  std::vector<RecordType::Type> recording;
  std::vector<CaptureType::Type> capture;

  EXPECT_TRUE(ConvertHandleTypeFromXmlStr(handling, Words({"record", "%s", "audio"}), -1));
  EXPECT_TRUE(ConvertRecordTypeFromXmlStr(recording, Words({"manual", "Timing"})));
  EXPECT_TRUE(ConvertCaptureTypeFromXmlStr(capture, Words({"manual", "vca"})));

  EXPECT_EQ(handling, List(AlarmHandleType::kAudio));
  EXPECT_EQ(recording, List(RecordType::kManual));
  EXPECT_EQ(capture, List(CaptureType::kVca));
  EXPECT_EQ(log.Errors(), Texts("[%s] is not exist in 'alarmHandleType'.",
                                "[Timing] is not exist in 'RecordType'.",
                                "[manual] is not exist in 'CaptureType'."));
}

}  // namespace
}  // namespace Orvane
