#include "Orvane/facade/ConfigCapXML.h"
#include "facade/ConfigCapOptions.h"

namespace Orvane {

bool ConfigCapXML::GetNimboAccessCap(NimboAccessCap& out, unsigned int& error, int userId) {
  return request::Fetch(out, error, userId,
                        request::Line("GET /KORVA/System/Network/NIMBO/capabilities\r\n"),
                        config_cap::Quiet("GetNimboAccessCap"));
}

bool ConfigCapXML::GetNimboAccessCfg(NimboAccessConfig& out, unsigned int& error, int userId) {
  return request::Fetch(out, error, userId, request::Line("GET /KORVA/System/Network/NIMBO\r\n"),
                        config_cap::Quiet("GetNimboAccessCfg"));
}

bool ConfigCapXML::SetNimboAccessCfg(const NimboAccessConfigParam& param, ResponseStatus& status,
                                     unsigned int& error, int userId) {
  return request::Fetch(
      status, error, userId,
      request::Line("PUT /KORVA/System/Network/NIMBO\r\n").WithBody(param.MakeXmlStr()),
      config_cap::Setting("SetNimboAccessCfg"));
}

}  // namespace Orvane
