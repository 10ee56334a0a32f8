#include "Orvane/facade/JsonConfigApp.h"
#include "facade/JsonConfigOptions.h"

namespace Orvane {

using namespace json_config;

namespace {

constexpr request::Options kEmailQuery = kKeeping.With(request::kNumberOnly);

/// Takes back the one SDK error that is no failure of an e-mail query, and tells whether it did.
bool Forgive(unsigned int& error) {
  constexpr unsigned int kHarmless = 2158;
  if (error != kHarmless) return false;
  error = 0;
  return true;
}

}  // namespace

bool JsonConfigApp::getSecurityEmail(SecurityEmail& out, JsonStatus& /*ignored*/,
                                     unsigned int& error, int userId) {
  const request::Call call = request::Line("GET /KORVA/Security/email/parameter?format=json\r\n");
  const bool answered = request::Fetch(out, error, userId, call, kEmailQuery);
  if (Forgive(error)) return true;
  out.valid = answered;
  return answered;
}

bool JsonConfigApp::getSecurityEmailCapability(SecurityEmailCapability& out,
                                               JsonStatus& /*ignored*/, unsigned int& error,
                                               int userId) {
  const request::Call call =
      request::Line("GET /KORVA/Security/email/parameter/capabilities?format=json\r\n");
  return request::Fetch(out, error, userId, call, kEmailQuery) || Forgive(error);
}

bool JsonConfigApp::GetUserLoginAbnormal(UserLoginAbnormalCfg& out, unsigned int& error,
                                         int userId) {
  const request::Call call =
      request::Line("GET /KORVA/Security/users/UserLoginAbnormal?format=json\r\n");
  return request::Fetch(out, error, userId, call);
}

bool JsonConfigApp::SetUserLoginAbnormal(const UserLoginAbnormalCfg& config, JsonStatus& status,
                                         unsigned int& error, int userId) {
  const request::Call call =
      request::Line("PUT /KORVA/Security/users/UserLoginAbnormal?format=json\r\n")
          .WithBody(config.Make(config));
  return request::Fetch(status, error, userId, call);
}

bool JsonConfigApp::SetNimboPhysicalAccessUserToken(
    const NimboPhysicalAccessUserTokenConfigParam& token, JsonStatus& status, unsigned int& error,
    int userId) {
  const request::Call call =
      request::Line("PUT /KORVA/System/Network/NIMBO/physicalAccessUserToken?format=json\r\n")
          .WithBody(token.MakeJsonStr());
  return request::Fetch(status, error, userId, call, kPadded);
}

bool JsonConfigApp::GetNimboPhysicalAccessDevToken(NimboPhysicalAccessDevToken& out,
                                                   unsigned int& error, int userId) {
  const request::Call call =
      request::Line("GET /KORVA/System/Network/NIMBO/physicalAccessVerification?format=json\r\n");
  return request::Fetch(out, error, userId, call);
}

bool JsonConfigApp::UpdateNimboPhysicalAccessDevToken(JsonStatus& status, unsigned int& error,
                                                      int userId) {
  const request::Call call = request::Line(
      "PUT /KORVA/System/Network/NIMBO/physicalAccessVerification/userTokenUpdate"
      "?format=json\r\n");
  return request::Fetch(status, error, userId, call);
}

bool JsonConfigApp::GetNimboQRCode(NimboQRCode& out, unsigned int& error, int userId) {
  const request::Call call =
      request::Line("GET /KORVA/System/Network/NIMBO/QRCode?format=json\r\n");
  return request::Fetch(out, error, userId, call);
}

}  // namespace Orvane
