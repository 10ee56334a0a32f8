#include "Orvane/records/network/DiscoveryMode.h"
#include "Orvane/records/network/NetworkCap.h"
#include "Orvane/records/network/NimboAccess.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kNetworkCap[] = R"(<NetworkCap>
  <VerificationCodeModification>
    <isSupportVerificationCodeCheck>true</isSupportVerificationCodeCheck>
  </VerificationCodeModification>
  <isSupportPOEConfiguration>1</isSupportPOEConfiguration>
  <Adaption><streamType opt="0,2"/><isSupportPlayback>true</isSupportPlayback></Adaption>
</NetworkCap>)";

TEST(NetworkCap, IsFetchedAndRead) {
  NetworkCap cap;
  const Operation fetch = Into(cap, NetworkCap::getNetworkCapCapability);

  EXPECT_EQ(Answered(fetch, kNetworkCap).Sent().line, "GET /KORVA/System/Network/capabilities\r\n");
  EXPECT_TRUE(cap.verificationCodeModification.isSupportVerificationCodeCheck);
  EXPECT_TRUE(cap.isSupportPOEConfiguration);
  EXPECT_EQ(cap.adaption.streamType.opt, List(0, 2));
  EXPECT_TRUE(cap.adaption.isSupportPlayback);
  EXPECT_TRUE(NetworkCap("<NetworkCap><Adaption><streamType/></Adaption></NetworkCap>").present);
  SurvivesDamage<NetworkCap>(kNetworkCap);

  const Observed atLimit =
      ExpectGrowth(fetch, {.step = 65536, .limit = 1048576, .extendedErrors = true});
  EXPECT_TRUE(atLimit.debugs.empty() && atLimit.errors.empty());
}

TEST(NetworkCap, KeepsTheFirstAdaptionOfAKey) {
  Adaption found;
  EXPECT_TRUE(NetworkCap::saveAdaptionAbility(NetworkCap(kNetworkCap).adaption, "site", "gate"));
  EXPECT_TRUE(NetworkCap::saveAdaptionAbility(Adaption(), "site", "gate"));

  EXPECT_TRUE(NetworkCap::getAdaptionAbility(found, "site", "gate"));
  EXPECT_FALSE(NetworkCap::getAdaptionAbility(found, "site", "yard"));
  EXPECT_EQ(found.streamType.opt, List(0, 2));
}

TEST(DiscoveryMode, WritesBackWhatItRead) {
  constexpr char kModes[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<DiscoveryMode version="v2.0">
  <ONVIFDiscoveryMode>on &amp; off</ONVIFDiscoveryMode>
  <KORVADiscoveryMode>discoverable</KORVADiscoveryMode>
  <PcapMode>true</PcapMode>
  <Wemb>open</Wemb>
</DiscoveryMode>
)";
  const DiscoveryMode modes(kModes);

  EXPECT_TRUE(modes.present);
  EXPECT_EQ(modes.ONVIFDiscoveryMode, "on & off");
  EXPECT_EQ(modes.createString(), kModes);
  SurvivesDamage<DiscoveryMode>(kModes);
}

TEST(NimboAccess, ReadsTheCapability) {
  constexpr char kCap[] = R"(<NIMBO>
    <streamEncrypteEnabled>true</streamEncrypteEnabled>
    <physicalAccessVerification opt="1,,3"/>
    <isSupportUserTokenUpdate>true</isSupportUserTokenUpdate>
    <isSupportNIMBOQRCode>1</isSupportNIMBOQRCode>
    <physicalAccessUserToken/>
    <streamEncryptionPassword min="6" max="12"/>
  </NIMBO>)";
  const NimboAccessCap cap(kCap);

  EXPECT_TRUE(cap.streamEncrypteEnabled && cap.isSupportUserTokenUpdate);
  EXPECT_TRUE(cap.isSupportNIMBOQRCode && cap.physicalAccessUserToken);
  EXPECT_EQ(cap.physicalAccessVerification, List(1, 3));
  EXPECT_EQ(List(cap.streamEncryptionPasswordMin, cap.streamEncryptionPasswordMax), List(6, 12));
  EXPECT_TRUE(NimboAccessCap("<NIMBO/>").present);
  SurvivesDamage<NimboAccessCap>(kCap);
}

TEST(NimboAccess, ReadsAnEmptyOrAbsentBoundOrOptionAsNone) {
  NimboAccessCap cap(R"(<NIMBO>
    <physicalAccessVerification opt="2"/><streamEncryptionPassword min="8" max="16"/></NIMBO>)");
  cap.Parse(R"(<NIMBO>
    <physicalAccessVerification/><streamEncryptionPassword min=""/></NIMBO>)");

  EXPECT_EQ(cap.physicalAccessVerification, std::vector<int>());
  EXPECT_EQ(List(cap.streamEncryptionPasswordMin, cap.streamEncryptionPasswordMax), List(0, 0));
}

TEST(NimboAccess, ReadsTheConfiguration) {
  constexpr char kConfig[] = R"(<NIMBO>
    <streamEncrypteEnabled>false</streamEncrypteEnabled><bindStatus>bind</bindStatus>
    <streamEncryptionPassword>sesame</streamEncryptionPassword>
  </NIMBO>)";
  const NimboAccessConfig config(kConfig);

  EXPECT_FALSE(config.streamEncrypteEnabled);
  EXPECT_EQ(Texts(config.bindStatus, config.streamEncryptionPassword), Texts("bind", "sesame"));
  EXPECT_TRUE(NimboAccessConfig("<NIMBO/>").streamEncrypteEnabled);
  SurvivesDamage<NimboAccessConfig>(kConfig);
}

TEST(NimboAccess, WritesAWellFormedRequest) {
  const NimboAccessConfigParam param{.enabled = true, .streamEncryptionPassword = "a<&b"};

  EXPECT_EQ(param.MakeXmlStr(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<NIMBO>\r\n<enabled>true</enabled>\r\n"
            "<streamEncrypteEnabled>false</streamEncrypteEnabled>\r\n"
            "<streamEncryptionPassword>a&lt;&amp;b</streamEncryptionPassword>\r\n</NIMBO>\r\n");
}

}  // namespace
}  // namespace Orvane
