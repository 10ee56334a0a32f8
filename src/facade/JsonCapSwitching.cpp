#include "Orvane/facade/JsonCapApp.h"
#include "core/Request.h"

namespace Orvane {

bool JsonCapApp::getFiberConvertCapability(FiberConvertCap& out, unsigned int& error, int userId) {
  return request::Fetch(
      out, error, userId,
      request::Line("GET /KORVA/Transfers/FiberConvert/capabilities?format=json\r\n"));
}

bool JsonCapApp::GetPortPoeInfoListCap(PortPoeInfoListCap& out, int userId) {
  unsigned int error = 0;
  return request::Fetch(
      out, error, userId,
      request::Line(
          "GET /KORVA/Transfers/Switches/portCfg/portPOEInfo/capabilities?format=json\r\n"),
      {.status = {8192}, .onFailure = {.setsLastError = false}});
}

}  // namespace Orvane
