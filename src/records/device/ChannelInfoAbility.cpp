#include "Orvane/records/device/ChannelInfoAbility.h"

#include "core/Cache.h"
#include "core/Request.h"
#include "core/XmlReader.h"

namespace Orvane {
namespace {

Cache<ChannelInfoAbility> savedAbilities;

}  // namespace

void EagleEye::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("StreamFusion", streamFusion, xml::kExists)
      .Read("PanoramicMetaData", panoramicMetaData, xml::kExists);
}

void ChannelInfoAbility::Parse(const std::string& text) {
  xml::ReadDocument(text, "ChannelInfo", [&](xmlNode* root) {
    xml::Siblings(root->children, present).Read("EagleEye", eagleEye);
  });
}

bool ChannelInfoAbility::GetChannelInfoAbility(ChannelInfoAbility& out, unsigned int& error,
                                               int userId, int channel,
                                               const std::string& /*unused*/) {
  constexpr const char* kOperation = "CCapabilityApp::GetChannelInfoAbility";
  return request::FetchPresent(out, error, userId, request::StandardAbility(4360, channel),
                               {.buffer = {.step = 16384, .limit = 163840},
                                .errors = request::kExtendedErrors,
                                .atLimit = {.debug = {"[kvd]failure to ", kOperation},
                                            .log = {"[KVD],failure to ", kOperation}}});
}

bool ChannelInfoAbility::SaveChannelInfoAbility(const ChannelInfoAbility& ability,
                                                const std::string& key1, const std::string& key2) {
  return savedAbilities.Replace({key1, key2}, ability);
}

bool ChannelInfoAbility::GetChannelInfoAbilityInCache(ChannelInfoAbility& out,
                                                      const std::string& key1,
                                                      const std::string& key2) {
  return savedAbilities.Find({key1, key2}, out);
}

}  // namespace Orvane
