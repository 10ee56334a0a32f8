#include "Orvane/records/device/DynChannelAbility.h"

#include "core/AbilityQuery.h"
#include "core/Cache.h"
#include "core/Request.h"
#include "core/XmlReader.h"

namespace Orvane {
namespace {

Cache<bool> channelSupports3dPtz;

}  // namespace

void chanNICConfig::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("NICSelect", nicSelect).Read("NICType", nicType);
}

void DynChannelAbility::Parse(const std::string& text) {
  xml::ReadDocument(text, "DynChannelAbility", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("channelNO", channelNO)
        .Read("chanNICConfig", chanNICConfig)
        .Read("Support3DPTZ", support3DPTZ);
  });
}

bool DynChannelAbility::GetDynChannelAbility(DynChannelAbility& out, unsigned int& error,
                                             int userId, int channel) {
  constexpr request::Message kTooLarge{"[KVD]failure to ", "CCapabilityApp::GetDynChannelAbility"};
  return request::Fetch(out, error, userId,
                        request::AbilityPart(11, "DynChannelAbility", "", channel),
                        {.buffer = {.step = 8192, .limit = 81920},
                         .errors = request::kExtendedErrors,
                         .atLimit = {.debug = kTooLarge, .log = kTooLarge}});
}

bool DynChannelAbility::SaveIsSupper3DPTZAbilityWithChannel(bool supported, const std::string& key1,
                                                            const std::string& key2,
                                                            const int& channel) {
  return channelSupports3dPtz.Insert({key1, key2, channel}, supported);
}

bool DynChannelAbility::GetIsSupper3DPTZAbilityWithChannel(bool& supported, const std::string& key1,
                                                           const std::string& key2,
                                                           const int& channel) {
  return channelSupports3dPtz.Find({key1, key2, channel}, supported);
}

}  // namespace Orvane
