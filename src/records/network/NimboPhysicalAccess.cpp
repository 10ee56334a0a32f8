#include "Orvane/records/network/NimboPhysicalAccess.h"

#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {
namespace {

std::string UpToFirstZero(const std::string& text) { return text.substr(0, text.find('\0')); }

}  // namespace

std::string NimboPhysicalAccessUserTokenConfigParam::MakeJsonStr() const {
  if (userToken.empty()) return {};
  return json::WriteDocument([&](json::Writer root) { root.Write("userToken", userToken); });
}

void NimboPhysicalAccessDevToken::Parse(const std::string& text) {
  const auto read = [&](json::Reader root) {
    root.Read("userToken", userToken).Read("expirationTime", expirationTime);
  };
  json::ReadDocument(UpToFirstZero(text), read, json::kStopAtEmptyRoot);
}

void NimboQRCode::Parse(const std::string& text) {
  const auto read = [&](json::Reader root) {
    const json::Reader code = root["NIMBOQRCode"];
    if (code.IsPresent()) code.Read("QRCode", QRCode);
  };
  json::ReadDocument(UpToFirstZero(text), read, json::kEvenIfMalformed | json::kStopAtEmptyRoot);
}

}  // namespace Orvane
