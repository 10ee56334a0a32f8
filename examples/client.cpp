// A client that attaches a simulated recorder and prints what it learns about it.

#include <Orvane/records/device/BasicCapability.h>
#include <Orvane/records/device/CDeviceInfo.h>
#include <Orvane/records/wall/DecoderAbility.h>
#include <QorNetSDK/SimulatedDevice.h>

#include <iostream>

int main() {
  QorNetSDK::SimulatedDevice recorder;
  recorder.On("GET /KORVA/System/deviceInfo", {R"(<DeviceInfo>
    <model>Yardmaster 16</model><firmwareVersion>V4.2.1</firmwareVersion></DeviceInfo>)"});
  unsigned int error = 0;

  Orvane::CDeviceInfo info;
  if (!Orvane::CDeviceInfo::GetDeviceInfo(info, error, recorder.Handle())) return 1;
  std::cout << info.model << ", firmware " << info.firmwareVersion << '\n';

  Orvane::DecoderAbility decoder;
  if (Orvane::DecoderAbility::GetDecoderAbility(decoder, error, recorder.Handle())) return 1;
  std::cout << "No decoder: error " << error << '\n';
}
