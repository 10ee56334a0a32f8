#include "Orvane/records/wall/DecoderAbility.h"

#include "core/Request.h"
#include "core/XmlReader.h"

namespace Orvane {

void SupportMedia::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("enable", enable, xml::kOnlyTrue);
}

void SupportStreamIdDec::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("enable", enable, xml::kOnlyTrue)
      .Read("SupportMediaStreamId", media);
}

void SupportDdnsDec::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("enable", enable, xml::kOnlyTrue)
      .Read("ddnsType", ddnsType)
      .Read("SupportMediaDdns", media);
}

void SupportZeroChanDec::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("enable", enable, xml::kOnlyTrue)
      .Read("SupportMediaZeroChan", media);
}

void InputIndex::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("VGA", vga).Read("DVI", dvi).Read("HDMI", hdmi);
}

void SupportLocalInputDec::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("enable", enable, xml::kOnlyTrue)
      .Read("InputIndex", inputIndex);
}

void DecoderAbility::Parse(const std::string& text) {
  xml::ReadDocument(text, "DecoderAbility", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("SupportStreamIdDec", supportStreamIdDec)
        .Read("SupportDdnsDec", supportDdnsDec)
        .Read("SupportZeroChanDec", supportZeroChanDec)
        .Read("SupportLocalInputDec", supportLocalInputDec);
  });
}

bool DecoderAbility::GetDecoderAbility(DecoderAbility& out, unsigned int& error, int userId) {
  return request::Fetch(out, error, userId, request::Ability(609),
                        {.buffer = {.step = 8192, .limit = 819200},
                         .errors = request::kExtendedErrors,
                         .atLimit = request::DebugAndLog("CCapabilityApp::GetDecoderAbility")});
}

}  // namespace Orvane
