#include "Orvane/records/network/NetworkCap.h"

#include "core/Cache.h"
#include "core/Request.h"
#include "core/XmlReader.h"

namespace Orvane {
namespace {

Cache<Adaption> adaptionCache;

}  // namespace

void VerificationCodeModification::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("isSupportVerificationCodeCheck", isSupportVerificationCodeCheck);
}

void Adaption::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("streamType", streamType, xml::kPresentOnHit)
      .Read("isSupportPlayback", isSupportPlayback);
}

void NetworkCap::Parse(const std::string& text) {
  xml::ReadDocument(text, "NetworkCap", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("VerificationCodeModification", verificationCodeModification)
        .Read("isSupportPOEConfiguration", isSupportPOEConfiguration)
        .Read("Adaption", adaption);
  });
}

bool NetworkCap::getNetworkCapCapability(NetworkCap& out, unsigned int& error, int userId) {
  return request::Fetch(
      out, error, userId, request::Line("GET /KORVA/System/Network/capabilities\r\n"),
      {.buffer = {.step = 65536, .limit = 1048576}, .errors = request::kExtendedErrors});
}

bool NetworkCap::saveAdaptionAbility(const Adaption& ability, const std::string& first,
                                     const std::string& second) {
  return adaptionCache.Insert({first, second}, ability);
}

bool NetworkCap::getAdaptionAbility(Adaption& ability, const std::string& first,
                                    const std::string& second) {
  return adaptionCache.Find({first, second}, ability);
}

}  // namespace Orvane
