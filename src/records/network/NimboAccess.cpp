#include "Orvane/records/network/NimboAccess.h"

#include "Orvane/core/Markup.h"
#include "core/XmlReader.h"
#include "core/XmlWriter.h"

namespace Orvane {

void NimboAccessCap::Parse(const std::string& text) {
  xml::ReadMarkup(text, "NIMBO", [&](xmlNode* root) {
    present = true;
    xml::Markup(root)
        .Read("streamEncrypteEnabled", streamEncrypteEnabled)
        .Options("physicalAccessVerification", physicalAccessVerification)
        .Read("isSupportUserTokenUpdate", isSupportUserTokenUpdate)
        .Read("isSupportNIMBOQRCode", isSupportNIMBOQRCode)
        .Read("physicalAccessUserToken", physicalAccessUserToken, xml::kExists)
        .Attribute("streamEncryptionPassword", "min", streamEncryptionPasswordMin, xml::kKeepCursor)
        .Attribute("streamEncryptionPassword", "max", streamEncryptionPasswordMax);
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
