#include "Orvane/records/wireless/NetworkSetting.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kSetting[] = R"(<NetworkSetting>
  <WirelessSetting>
    <InterfaceMode><Range>1</Range></InterfaceMode><NetworkMode><Range>2</Range></NetworkMode>
    <SecurityMode><Range>0,1,,2</Range>
      <WEP>
        <AuthenticationType><Range>3</Range></AuthenticationType>
        <WEPKeyLength><Range>4</Range></WEPKeyLength><WEPKeyType><Range>5</Range></WEPKeyType>
      </WEP>
      <WPA_PSK>
        <WPAKeyLength><Min>8</Min><Max>63</Max></WPAKeyLength>
        <WPAEncryptType><Range>6</Range></WPAEncryptType>
      </WPA_PSK>
      <WPA_enterprise>
        <WPAEncryptType><Range>7</Range></WPAEncryptType><AuthType><Range>8</Range></AuthType>
        <EAP_TTLS>
          <EapolVersion><Range>9</Range></EapolVersion>
          <InterAuthType><Range>10</Range></InterAuthType>
          <AnonyIdentityLength><Min>0</Min><Max>31</Max></AnonyIdentityLength>
          <UserNameLength><Min>0</Min><Max>32</Max></UserNameLength>
          <PasswordLength><Min>0</Min><Max>33</Max></PasswordLength>
          <Certificate><Certtype><Range>11</Range></Certtype></Certificate>
        </EAP_TTLS>
        <EAP_PEAP>
          <EapolVersion><Range>12</Range></EapolVersion>
          <InterAuthType><Range>13</Range></InterAuthType>
          <PeapVersion><Range>14</Range></PeapVersion><PeapLabel><Range>15</Range></PeapLabel>
          <AnonyIdentityLength><Min>0</Min><Max>34</Max></AnonyIdentityLength>
          <UserNameLength><Min>0</Min><Max>35</Max></UserNameLength>
          <Certificate><FileType><Range>16</Range></FileType></Certificate>
        </EAP_PEAP>
        <EAP_TLS>
          <EapolVersion><Range>17</Range></EapolVersion>
          <IdentityLength><Min>0</Min><Max>36</Max></IdentityLength>
          <PrivateKeyPswdLength><Min>0</Min><Max>37</Max></PrivateKeyPswdLength>
          <Certificate><Certtype><Range>18</Range></Certtype></Certificate>
        </EAP_TLS>
      </WPA_enterprise>
    </SecurityMode>
  </WirelessSetting>
  <WPS><Enabled><Range>19</Range></Enabled><WPSConnect><Range>20</Range></WPSConnect></WPS>
</NetworkSetting>)";

TEST(NetworkSetting, ReadsEverySecurityMode) {
  const NetworkSetting setting(kSetting);
  const WirelessSetting& wireless = setting.wirelessSetting;
  const SecurityMode& security = wireless.securityMode;
  const WPA_enterprise& enterprise = security.wpaEnterprise;
  const EAP_TTLS& ttls = enterprise.eapTtls;
  const EAP_PEAP& peap = enterprise.eapPeap;
  const EAP_TLS& tls = enterprise.eapTls;

  int number = 0;
  for (const RangeElement& list :
       {wireless.interfaceMode,    wireless.networkMode,      security.wep.authenticationType,
        security.wep.wepKeyLength, security.wep.wepKeyType,   security.wpaPsk.wpaEncryptType,
        enterprise.wpaEncryptType, enterprise.authType,       ttls.eapolVersion,
        ttls.interAuthType,        ttls.certificate.certtype, peap.eapolVersion,
        peap.interAuthType,        peap.peapVersion,          peap.peapLabel,
        peap.certificate.fileType, tls.eapolVersion,          tls.certificate.certtype,
        setting.wps.enabled,       setting.wps.wpsConnect}) {
    EXPECT_EQ(list.range, List(++number));
  }
  EXPECT_EQ(List(ttls.anonyIdentityLength.max, ttls.userNameLength.max, ttls.passwordLength.max,
                 peap.anonyIdentityLength.max, peap.userNameLength.max, tls.identityLength.max,
                 tls.privateKeyPswdLength.max),
            List(31, 32, 33, 34, 35, 36, 37));
  EXPECT_EQ(security.range, List(0, 1, 2));
  EXPECT_EQ(security.wpaPsk.wpaKeyLength, Range(8, 63));
  EXPECT_EQ(security.secondWpaPsk.wpaKeyLength, Range(8, 63));
  EXPECT_EQ(security.secondWpaEnterprise.authType, enterprise.authType);
  SurvivesDamage<NetworkSetting>(kSetting);
}

TEST(NetworkSetting, IsFetched) {
  NetworkSetting setting;
  const Operation fetch = Into(setting, NetworkSetting::GetNetworkSetting);
  const Observed seen = ExpectGrowth(fetch, {.step = 8192, .limit = 81920, .extendedErrors = true});

  EXPECT_EQ(seen.Sent().command, 2U);
  EXPECT_EQ(seen.Sent().bodyLength, 0U);
  EXPECT_EQ(
      seen.errors,
      Texts(
          "[KVD]failure to CCapabilityApp::GetNetworkSetting, userID = [user], error code = [43]"));
  EXPECT_TRUE(Answered(fetch, kSetting).result);
  EXPECT_TRUE(setting.present);
}

}  // namespace
}  // namespace Orvane
