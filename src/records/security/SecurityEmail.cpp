#include "Orvane/records/security/SecurityEmail.h"

#include "core/JsonReader.h"

namespace Orvane {

void SecurityEmail::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root["SecurityEmail"].Each("SecurityInformation", "emailAddress", emailAddress, json::kIfArray);
  });
}

void SecurityEmailCapability::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root["SecurityEmailCap"].Read("emailAddressNum", emailAddressNum, json::kIfTyped);
  });
}

}  // namespace Orvane
