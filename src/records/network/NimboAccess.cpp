#include "Orvane/records/network/NimboAccess.h"

#include "Orvane/core/Markup.h"
#include "core/XmlReader.h"
#include "core/XmlWriter.h"

namespace Orvane {
namespace {

/// An attribute as `CMarkupSTL` gives it, where one that is absent reads as empty.
std::string MarkupAttribute(const xmlNode* element, const char* name) {
  return xml::AttributeText(element, name).value_or("");
}

}  // namespace

void NimboAccessCap::Parse(const std::string& text) {
  xml::ReadMarkup(text, "NIMBO", [&](xmlNode* root) {
    present = true;
    xml::Markup(root)
        .Read("streamEncrypteEnabled", streamEncrypteEnabled)
        .Visit("physicalAccessVerification",
               [&](xmlNode* element) {
                 SplitByComma(physicalAccessVerification, MarkupAttribute(element, "opt"));
                 return true;
               })
        .Read("isSupportUserTokenUpdate", isSupportUserTokenUpdate)
        .Read("isSupportNIMBOQRCode", isSupportNIMBOQRCode)
        .Read("physicalAccessUserToken", physicalAccessUserToken, xml::kExists)
        .Visit("streamEncryptionPassword", [&](xmlNode* element) {
          streamEncryptionPasswordMin = StringTo<int>(MarkupAttribute(element, "min"));
          streamEncryptionPasswordMax = StringTo<int>(MarkupAttribute(element, "max"));
          return true;
        });
  });
}

void NimboAccessConfig::Parse(const std::string& text) {
  xml::ReadMarkup(text, "NIMBO", [&](xmlNode* root) {
    xml::Markup(root)
        .Read("streamEncrypteEnabled", streamEncrypteEnabled)
        .Read("bindStatus", bindStatus)
        .Read("streamEncryptionPassword", streamEncryptionPassword);
  });
}

std::string NimboAccessConfigParam::MakeXmlStr() const {
  CMarkupSTL markup(xml::Lines(xml::kCrLf).Declaration().Finish());
  markup.Add("NIMBO");
  markup.Enter();
  markup.Add("enabled", TrueOrFalse(enabled));
  markup.Add("streamEncrypteEnabled", TrueOrFalse(streamEncrypteEnabled));
  markup.Add("streamEncryptionPassword", streamEncryptionPassword);
  return markup.Document();
}

}  // namespace Orvane
