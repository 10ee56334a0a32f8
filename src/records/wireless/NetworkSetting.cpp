#include "Orvane/records/wireless/NetworkSetting.h"

#include "core/Request.h"
#include "core/XmlReader.h"

namespace Orvane {

void Certificate::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("Certtype", certtype).Read("FileType", fileType);
}

void EAP_TTLS::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("EapolVersion", eapolVersion)
      .Read("InterAuthType", interAuthType)
      .Read("AnonyIdentityLength", anonyIdentityLength, xml::kFromChildren)
      .Read("UserNameLength", userNameLength, xml::kFromChildren)
      .Read("PasswordLength", passwordLength, xml::kFromChildren)
      .Read("Certificate", certificate);
}

void EAP_PEAP::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("EapolVersion", eapolVersion)
      .Read("InterAuthType", interAuthType)
      .Read("PeapVersion", peapVersion)
      .Read("PeapLabel", peapLabel)
      .Read("AnonyIdentityLength", anonyIdentityLength, xml::kFromChildren)
      .Read("UserNameLength", userNameLength, xml::kFromChildren)
      .Read("Certificate", certificate);
}

void EAP_TLS::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("EapolVersion", eapolVersion)
      .Read("IdentityLength", identityLength, xml::kFromChildren)
      .Read("PrivateKeyPswdLength", privateKeyPswdLength, xml::kFromChildren)
      .Read("Certificate", certificate);
}

void WEP::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("AuthenticationType", authenticationType)
      .Read("WEPKeyLength", wepKeyLength)
      .Read("WEPKeyType", wepKeyType);
}

void WPA_PSK::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("WPAKeyLength", wpaKeyLength, xml::kFromChildren)
      .Read("WPAEncryptType", wpaEncryptType);
}

void WPA_enterprise::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("WPAEncryptType", wpaEncryptType)
      .Read("AuthType", authType)
      .Read("EAP_TTLS", eapTtls)
      .Read("EAP_PEAP", eapPeap)
      .Read("EAP_TLS", eapTls);
}

void SecurityMode::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Split("Range", range)
      .Read("WEP", wep)
      .Read("WPA_PSK", wpaPsk, xml::kKeepCursor)
      .Read("WPA_PSK", secondWpaPsk)
      .Read("WPA_enterprise", wpaEnterprise, xml::kKeepCursor)
      .Read("WPA_enterprise", secondWpaEnterprise);
}

void WirelessSetting::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("InterfaceMode", interfaceMode)
      .Read("NetworkMode", networkMode)
      .Read("SecurityMode", securityMode);
}

void WPS::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("Enabled", enabled).Read("WPSConnect", wpsConnect);
}

void NetworkSetting::Parse(const std::string& text) {
  xml::ReadDocument(text, "NetworkSetting", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("WirelessSetting", wirelessSetting)
        .Read("WPS", wps);
  });
}

bool NetworkSetting::GetNetworkSetting(NetworkSetting& out, unsigned int& error, int userId) {
  constexpr char kOperation[] = "CCapabilityApp::GetNetworkSetting";
  return request::Fetch(out, error, userId, request::Ability(2),
                        {.buffer = {.step = 8192, .limit = 81920},
                         .errors = request::kExtendedErrors,
                         .atLimit = {.debug = {"[kvd]failure to ", kOperation},
                                     .log = {"[KVD]failure to ", kOperation}}});
}

}  // namespace Orvane
