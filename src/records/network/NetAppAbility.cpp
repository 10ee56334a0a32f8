#include "Orvane/records/network/NetAppAbility.h"

#include "core/AbilityQuery.h"
#include "core/XmlReader.h"

namespace Orvane {

void NetServiceSwitch::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("enabled", enabled, xml::kOnlyTrue);
}

void NTP::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("intervalUnit", intervalUnit);
}

void NetworkInterfaceEntry::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("id", id).Read("type", type).Read("MTU", mtu);
}

void NetworkInterface::Parse(xmlNode* first) {
  if (first == nullptr) return;
  networkInterfaceNum = 0;
  unsigned int read = 0;
  const auto readEntry = [&](xmlNode* entry) {
    if (read == networkInterfaceNum) return false;
    entries.emplace_back(entry->children);
    ++read;
    return true;
  };
  xml::Siblings(first, present)
      .Read("networkInterfaceNum", networkInterfaceNum)
      .VisitEach("NetworkInterfaceEntry", readEntry, xml::kSkipChildless);
  // The interfaces count by all the entries they hold, also those read before.
  present |= !entries.empty();
}

void IPv6Address::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("IPv6List", ipv6List).Read("IPv6Mode", ipv6Mode);
}

void Net::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("NetworkInterface", networkInterface)
      .Read("multicastIpAddr", multicastIpAddr)
      .Read("IPv6Address", ipv6Address)
      .Read("DHCPandPPPoE", dhcpAndPppoe);
}

void Email::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("receiverNum", receiverNum)
      .Read("emailTest", emailTest, xml::kOnlyTrue);
}

void UPNP::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("NATType", natType)
      .Read("friendNameLen", friendNameLen)
      .Read("serverPort", serverPort)
      .Read("HTTPPort", httpPort)
      .Read("RTSPPort", rtspPort)
      .Read("HTTPSPort", httpsPort)
      .Read("ManualMap", manualMap);
}

void IPAddrFilter::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("IPAddrType", ipAddrType).Read("filterType", filterType);
}

void Protocol::Parse(xmlNode* first) { xml::Siblings(first, present).Read("type", type); }

void FTP::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("SecondFTP", secondFTP)
      .Read("Protocol", protocol)
      .Read("AnonyFTP", anonyFTP)
      .Read("dirLevel", dirLevel)
      .Read("topDirMode", topDirMode)
      .Read("subDirMode", subDirMode);
}

void SOCKS::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("SOCKSVersion", socksVersion)
      .Read("proxyIP", proxyIP)
      .Read("proxyPort", proxyPort)
      .Read("userNameLength", userNameLength)
      .Read("passwordLength", passwordLength);
}

void QoS::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("manageDscp", manageDscp)
      .Read("alarmDscp", alarmDscp)
      .Read("videoDscp", videoDscp)
      .Read("audioDscp", audioDscp)
      .Read("flagType", flagType);
}

void CertificateOfHTTPS::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("certtype", certtype)
      .Read("fileType", fileType)
      .Read("keyAlgorithm", keyAlgorithm)
      .Read("keyLen", keyLen)
      .Read("SignatureAlgorithm", signatureAlgorithm);
}

void HTTPS::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("HTTPSPort", httpsPort).Read("Certificate", certificate);
}

void NetAppAbility::Parse(const std::string& text) {
  xml::ReadDocument(text, "NetAppAbility", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("NTP", ntp)
        .Read("Net", net)
        .Read("Email", email)
        .Read("Bonjour", bonjour)
        .Read("UPNP", upnp)
        .Read("IPAddrFilter", ipAddrFilter)
        .Read("FTP", ftp)
        .Read("SOCKS", socks)
        .Read("QoS", qos)
        .Read("HTTPS", https)
        .Read("NAS", nas)
        .Read("IPSAN", ipsan)
        .Read("NAT", nat)
        .Skip("FuzzyUpgrade")
        .Skip("EthernetChannel")
        .Skip("CMS")
        .Skip("CloudStorage")
        .Read("allBitRate", allBitRate);
  });
}

bool NetAppAbility::GetNetAppAbility(NetAppAbility& out, unsigned int& error, int userId,
                                     const std::string& part) {
  constexpr char kOperation[] = "CCapabilityApp::GetNetAppAbility";
  return request::Fetch(out, error, userId, request::AbilityPart(13, "NetAppAbility", part),
                        {.buffer = {.step = 8192, .limit = 81920},
                         .errors = request::kExtendedErrors,
                         .atLimit = {.debug = {"[kvd]failure to ", kOperation},
                                     .log = {"[KVD]failure to ", kOperation}}});
}

}  // namespace Orvane
