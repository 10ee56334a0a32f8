#include "Orvane/facade/ConfigCapXML.h"
#include "core/XmlWriter.h"
#include "facade/ConfigCapOptions.h"

namespace Orvane {

bool ConfigCapXML::GetAllUserInfo(CAllUserInfos& out, unsigned int& error, int userId) {
  return request::Fetch(out, error, userId, request::Line("GET /KORVA/Security/users\r\n"),
                        config_cap::Quiet("GetAllUserInfo"));
}

bool ConfigCapXML::GetCheckInfoCfg(NetworkCap& out, unsigned int& error, int userId) {
  return request::Fetch(out, error, userId,
                        request::Line("GET /KORVA/System/Network/capabilities\r\n"),
                        config_cap::Logged("GetCheckInfoCfg"));
}

bool ConfigCapXML::SetCheckInfoCfg(CheckInfoCfg& check, ResponseStatus& status, unsigned int& error,
                                   int userId) {
  status = ResponseStatus();
  const request::Reply reply =
      request::Send(error, userId,
                    request::Line("POST /KORVA/System/Network/verificationCodeCheck\r\n")
                        .WithBody(SetCheckInfoCfgXML(check)),
                    config_cap::Setting("SetCheckInfoCfg").With(config_cap::kStatusBuffer));
  if (!reply) return false;
  check.Parse(reply.text);
  status.Parse(reply.status);
  return true;
}

std::string ConfigCapXML::SetCheckInfoCfgXML(const CheckInfoCfg& check) {
  return xml::Lines(xml::kCrLf)
      .Open("CheckInfo", GetXMLInfo())
      .Leaf("randomString", check.randomString)
      .Leaf("verificationCode", check.verificationCode)
      .Finish();
}

bool ConfigCapXML::SetIPCActivataPasswd(const IPCActivatePasswdXML& activation, unsigned int& error,
                                        int userId) {
  return static_cast<bool>(
      request::Send(error, userId,
                    request::Line("PUT /KORVA/Security/IPCActivatePasswd\r\n")
                        .WithBody(SetIPCActivataPasswdXML(activation)),
                    config_cap::Setting("SetIPCActivataPasswd").With(config_cap::kStatusBuffer)));
}

std::string ConfigCapXML::SetIPCActivataPasswdXML(const IPCActivatePasswdXML& activation) {
  return xml::Lines(xml::kCrLf)
      .Open("IPCActivatePasswd", GetXMLInfo())
      .Leaf("password", activation.password)
      .Finish();
}

}  // namespace Orvane
