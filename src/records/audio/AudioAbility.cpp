#include "Orvane/records/audio/AudioAbility.h"

#include "core/Request.h"
#include "core/XmlReader.h"

namespace Orvane {

void AudioAbility::Parse(const std::string& text) {
  xml::ReadDocument(text, "AudioCap", [&](xmlNode* root) {
    xml::Siblings(root->children, present).Read("audioOutputNums", audioOutputNums);
  });
}

bool AudioAbility::GetAudioAbility(AudioAbility& out, unsigned int& error, int userId) {
  constexpr const char* kFailed =
      "[log2.0]AudioAbility:GetAudioAbility:TRV_SDK_STDXMLConfig failed[errorcode:%d-%d].";
  const std::string tooLarge = FormatString(kFailed, kCategorySdk, kErrorReplyTooLarge);
  return request::Fetch(
      out, error, userId, request::Line("GET /KORVA/System/Audio/capabilities\r\n"),
      {.onFailure = {.pairText = kFailed}, .atLimit = {.log = {tooLarge.c_str()}}});
}

}  // namespace Orvane
