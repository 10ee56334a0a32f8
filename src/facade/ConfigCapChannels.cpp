#include "Orvane/facade/ConfigCapXML.h"
#include "facade/ConfigCapOptions.h"

namespace Orvane {

bool ConfigCapXML::GetDeviceInfo(CDeviceInfo& out, unsigned int& error, int userId) {
  return request::Fetch(out, error, userId, request::Line("GET /KORVA/System/deviceInfo\r\n"),
                        config_cap::Quiet("GetDeviceInfo"));
}

bool ConfigCapXML::GetChannelState(CVideoInputChannel& out, unsigned int& error, int userId) {
  return request::Fetch(out, error, userId,
                        request::Line("GET /KORVA/System/Video/inputs/channels\r\n"),
                        config_cap::Quiet("GetChannelState"));
}

bool ConfigCapXML::GetEagleIsPTZChannel(CEagleIsPTZChannel& out, unsigned int& error, int userId) {
  return request::Fetch(out, error, userId,
                        request::Line("GET /KORVA/AUXInfo/attributes/Channels\r\n"),
                        config_cap::Quiet("GetEagleIsPTZChannel"));
}

bool ConfigCapXML::GetAudioChannel(CAudioChannels& out, unsigned int& error, int userId) {
  return request::Fetch(out, error, userId, request::Line("GET /KORVA/System/Audio/channels\r\n"),
                        config_cap::Quiet("GetAudioChannel"));
}

bool ConfigCapXML::GetAlarmInput(CIOInputPorts& out, unsigned int& error, int userId) {
  return request::Fetch(out, error, userId, request::Line("GET /KORVA/System/IO/inputs\r\n"),
                        config_cap::Quiet("GetAlarmInput"));
}

bool ConfigCapXML::GetAlarmOutput(CIOOutputPorts& out, unsigned int& error, int userId) {
  return request::Fetch(out, error, userId, request::Line("GET /KORVA/System/IO/outputs\r\n"),
                        config_cap::Quiet("GetAlarmOutput"));
}

}  // namespace Orvane
