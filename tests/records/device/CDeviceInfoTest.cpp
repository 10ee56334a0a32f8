#include "Orvane/records/device/CDeviceInfo.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kDeviceInfo[] = R"(<DeviceInfo>
  <deviceName>Yard</deviceName><model>OV-7 &amp; co</model><serialNumber>SN42</serialNumber>
  <macAddress>00:00:5e:00:53:01</macAddress><firmwareVersion>V2.1</firmwareVersion>
  <firmwareReleasedDate>build 240517</firmwareReleasedDate><deviceType>camera</deviceType>
</DeviceInfo>)";

TEST(CDeviceInfo, IsFetchedAndRead) {
  CDeviceInfo info;
  const Observed seen = Answered(Into(info, CDeviceInfo::GetDeviceInfo), kDeviceInfo);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().line, "GET /KORVA/System/deviceInfo\r\n");
  EXPECT_EQ(seen.Sent().lineLength, 128U);
  EXPECT_EQ(Texts(info.model, info.serialNumber, info.macAddress, info.firmwareVersion,
                  info.firmwareReleasedDate, info.deviceType),
            Texts("OV-7 & co", "SN42", "00:00:5e:00:53:01", "V2.1", "build 240517", "camera"));
  SurvivesDamage<CDeviceInfo>(kDeviceInfo);
}

TEST(CDeviceInfo, DoesNotLookBackForAnEarlierChild) {
  const CDeviceInfo info(
      "<DeviceInfo><deviceType>camera</deviceType><model>OV-7</model></DeviceInfo>");

  EXPECT_EQ(info.model, "OV-7");
  EXPECT_EQ(info.deviceType, "");
}

TEST(CDeviceInfo, AnotherDocumentIsASilentSuccess) {
  CDeviceInfo info(kDeviceInfo);
  const Observed seen = Answered(Into(info, CDeviceInfo::GetDeviceInfo), "<Other/>");

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(info.model, "");
  EXPECT_EQ(seen.errors, Texts());
}

TEST(CDeviceInfo, ReportsAReplyPastTheLimit) {
  CDeviceInfo info;
  const Observed seen =
      ExpectGrowth(Into(info, CDeviceInfo::GetDeviceInfo), {.step = 16384, .limit = 1638400});

  EXPECT_EQ(
      seen.debugs,
      Texts("[kvd]failure to CDeviceInfo::GetDeviceInfo, userID = [user], error code = [43]"));
}

}  // namespace
}  // namespace Orvane
