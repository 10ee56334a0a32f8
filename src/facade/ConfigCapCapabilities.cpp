#include "Orvane/facade/ConfigCapXML.h"
#include "facade/ConfigCapOptions.h"

namespace Orvane {

bool ConfigCapXML::GetIntelliCap(IntelliCap& out, unsigned int& error, int userId) {
  return request::Fetch(out, error, userId,
                        request::Line("GET /KORVA/Intelligent/capabilities\r\n"),
                        config_cap::Logged("GetIntelliCap"));
}

bool ConfigCapXML::GetIntelliChanelCap(IntelliChanelCap& out, unsigned int& error, int channel,
                                       int userId) {
  return request::Fetch(
      out, error, userId,
      request::Line("GET /KORVA/Intelligent/channels/{}/capabilities\r\n", channel),
      config_cap::Logged("GetIntelliChanelCap", config_cap::kTaggedFailureTo));
}

bool ConfigCapXML::getManualPersonTrackCap(ManualPersonTrackCap& out, unsigned int& error,
                                           int userId) {
  return request::Fetch(out, error, userId, request::Line("GET /KORVA/System/capabilities\r\n"),
                        config_cap::Logged("getManualPersonTrackCap"));
}

bool ConfigCapXML::GetContentMgmtCap(ContentMgmtCap& out, unsigned int& error, int userId) {
  return request::Fetch(out, error, userId,
                        request::Line("GET /KORVA/ContentMgmt/capabilities\r\n"),
                        config_cap::Logged("GetContentMgmtCap"));
}

}  // namespace Orvane
