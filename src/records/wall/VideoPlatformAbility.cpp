#include "Orvane/records/wall/VideoPlatformAbility.h"

#include "core/AbilityQuery.h"
#include "core/XmlOptions.h"
#include "core/XmlReader.h"

namespace Orvane {
namespace {

constexpr Word<int> kScreenModes[] = {
    {"client", BigScreenAccess::kClient},
    {"device", BigScreenAccess::kDevice},
};

constexpr Word<int> kVcaChanModes[] = {
    {"useDecodeChan", VideoPlatformAbility::kUseDecodeChan},
    {"useDisplayChan", VideoPlatformAbility::kUseDisplayChan},
};

}  // namespace

void BigScreenAccess::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("bigScreenNo", bigScreenNo)
      .Read("bigScreenScreenNum", bigScreenScreenNum)
      .Read("bigScreenLayerNum", bigScreenLayerNum)
      .Visit("bigScreenMode", xml::AppendOptions(bigScreenMode, {kScreenModes}));
}

void BaseMap::Parse(xmlNode* first) { xml::Siblings(first, present).Read("baseMapNo", baseMapNo); }

void VideoPlatformAbility::Parse(const std::string& text) {
  xml::ReadDocument(text, "VideoPlatformAbility", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("codeSubSystemNum", codeSubSystemNum)
        .Read("decodeSubSystemNum", decodeSubSystemNum)
        .Read("inputSubSystemNum", inputSubSystemNum)
        .Read("outputSubSystemNum", outputSubSystemNum)
        .Read("codeSpitterSubSystemNum", codeSpitterSubSystemNum)
        .Read("alarmHostSubSystemNum", alarmHostSubSystemNum)
        .Read("vcaSubSystemNum", vcaSubSystemNum)
        .Read("cascadeSubSystemNum", cascadeSubSystemNum)
        .Read("cascadeDecoderSubSystemNum", cascadeDecoderSubSystemNum)
        .Read("BigScreenAccess", bigScreenAccess)
        .Read("sceneNo", sceneNo)
        .Read("RS232PortNo", rs232PortNo)
        .Read("RS485PortNo", rs485PortNo)
        .Read("NAT", nat)
        .Read("Preview", preview)
        .Read("NetStorage", netStorage)
        .Visit("vcaChanMode", xml::AppendOptions(vcaChanMode, {kVcaChanModes}))
        .Read("BaseMap", baseMap);
  });
}

bool VideoPlatformAbility::GetVideoPlatformAbility(VideoPlatformAbility& out, unsigned int& error,
                                                   int userId, const std::string& element) {
  constexpr request::Message kTooLarge{"[KVD]failure to ",
                                       "CCapabilityApp::GetVideoPlatformAbility"};
  return request::Fetch(out, error, userId,
                        request::AbilityPart(17, "VideoPlatformAbility", element),
                        {.buffer = {.step = 8192, .limit = 81920},
                         .errors = request::kExtendedErrors,
                         .atLimit = {.debug = kTooLarge, .log = kTooLarge}});
}

}  // namespace Orvane
