/*
 * Checks the scripted SDK device through the SDK's own calls. Replies are scripted by request line
 * without its line ending, and a handle is usable only while its SimulatedDevice lives.
 */
#include "QorNetSDK/QorNetSDK.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(SimulatedDevice, TellsTheSizeThatAReplyNeeds) {
  SimulatedDevice device;
  device.On("GET /a", {"12345"});
  char reply[8] = "";
  tagTRV_SDK_XML_CONFIG_INPUT input{
      .size = sizeof(input), .requestLine = "GET /a\r\n", .requestLineLength = 8};
  tagTRV_SDK_XML_CONFIG_OUTPUT output{
      .size = sizeof(output), .replyBuffer = reply, .replyBufferSize = 4};

  EXPECT_EQ(TRV_SDK_STDXMLConfig(device.Handle(), &input, &output), 0);
  // Reading the error twice shows that reading does not clear it. The reply length is 5, the size
  // needed, although the buffer offered 4.
  EXPECT_EQ(List(TRV_SDK_GetLastError(), TRV_SDK_GetLastError(), output.replyLength),
            List(43U, 43U, 5U));

  output.replyBufferSize = sizeof(reply);
  EXPECT_NE(TRV_SDK_STDXMLConfig(device.Handle(), &input, &output), 0);
  EXPECT_STREQ(reply, "12345");
}

TEST(SimulatedDevice, RefusesWhatIsUnscriptedOrLoggedOut) {
  char reply[8] = "";
  int handle = 0;
  {
    const SimulatedDevice device;
    handle = device.Handle();
    EXPECT_EQ(TRV_SDK_GetDeviceAbility(handle, 1, nullptr, 0, reply, sizeof(reply)), 0);
    EXPECT_EQ(TRV_SDK_GetLastError(), TRV_SDK_NOT_SUPPORTED);
  }
  // The handle now outlives its device.
  EXPECT_EQ(TRV_SDK_GetDeviceAbility(handle, 1, nullptr, 0, reply, sizeof(reply)), 0);
  EXPECT_EQ(TRV_SDK_GetLastError(), TRV_SDK_UNKNOWN_USER);
}

}  // namespace
}  // namespace Orvane
