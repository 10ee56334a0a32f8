#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// Whether a device has a network service or feature.
struct ORVANE_API NetServiceSwitch {
  explicit NetServiceSwitch(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  bool enabled = false;
};

/// Time synchronisation.
struct ORVANE_API NTP {
  explicit NTP(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::string intervalUnit;
};

/// What one network interface can be set to.
struct ORVANE_API NetworkInterfaceEntry {
  explicit NetworkInterfaceEntry(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  unsigned int id = 0;
  OptElement<std::string> type;
  MinMaxElement mtu;
};

/// The network interfaces of a device.
struct ORVANE_API NetworkInterface {
  explicit NetworkInterface(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  unsigned int networkInterfaceNum = 0;  ///< No more entries than this are read.
  std::vector<NetworkInterfaceEntry> entries;
};

/// Whether a device lists its IPv6 addresses.
struct ORVANE_API IPv6List : NetServiceSwitch {
  using NetServiceSwitch::NetServiceSwitch;
};

/// How a device gets its IPv6 addresses.
struct ORVANE_API IPv6Address {
  explicit IPv6Address(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  IPv6List ipv6List;
  OptElement<std::string> ipv6Mode;
};

/// Whether DHCP and PPPoE can be used together.
struct ORVANE_API DHCPandPPPoE : NetServiceSwitch {
  using NetServiceSwitch::NetServiceSwitch;
};

/// The interfaces and addresses of a device.
struct ORVANE_API Net {
  explicit Net(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  NetworkInterface networkInterface;
  OptElement<std::string> multicastIpAddr;
  IPv6Address ipv6Address;
  DHCPandPPPoE dhcpAndPppoe;
};

/// Notification by e-mail.
struct ORVANE_API Email {
  explicit Email(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  unsigned int receiverNum = 0;
  bool emailTest = false;
};

/// Whether a device can announce itself by Bonjour.
struct ORVANE_API Bonjour : NetServiceSwitch {
  using NetServiceSwitch::NetServiceSwitch;
};

/// Whether UPnP can map the server port.
struct ORVANE_API serverPort : NetServiceSwitch {
  using NetServiceSwitch::NetServiceSwitch;
};

/// Whether UPnP can map the HTTP port.
struct ORVANE_API HTTPPort : NetServiceSwitch {
  using NetServiceSwitch::NetServiceSwitch;
};

/// Whether UPnP can map the RTSP port.
struct ORVANE_API RTSPPort : NetServiceSwitch {
  using NetServiceSwitch::NetServiceSwitch;
};

/// Whether UPnP can map the HTTPS port.
struct ORVANE_API HTTPSPort : NetServiceSwitch {
  using NetServiceSwitch::NetServiceSwitch;
};

/// Whether ports can be mapped by hand.
struct ORVANE_API ManualMap : NetServiceSwitch {
  using NetServiceSwitch::NetServiceSwitch;
};

/// Port mapping by UPnP.
struct ORVANE_API UPNP {
  explicit UPNP(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> natType;
  MinMaxElement friendNameLen;
  Orvane::serverPort serverPort;
  HTTPPort httpPort;
  RTSPPort rtspPort;
  HTTPSPort httpsPort;
  ManualMap manualMap;
};

/// The filter on the addresses that may connect.
struct ORVANE_API IPAddrFilter {
  explicit IPAddrFilter(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> ipAddrType;
  OptElement<std::string> filterType;
};

/// Whether a second FTP server can be set.
struct ORVANE_API SecondFTP : NetServiceSwitch {
  using NetServiceSwitch::NetServiceSwitch;
};

/// The protocols by which files can be uploaded.
struct ORVANE_API Protocol {
  explicit Protocol(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> type;
};

/// Whether files can be uploaded anonymously.
struct ORVANE_API AnonyFTP : NetServiceSwitch {
  using NetServiceSwitch::NetServiceSwitch;
};

/// Uploading to an FTP server.
struct ORVANE_API FTP {
  explicit FTP(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  SecondFTP secondFTP;
  Protocol protocol;
  AnonyFTP anonyFTP;
  OptElement<std::string> dirLevel;
  OptElement<std::string> topDirMode;
  OptElement<std::string> subDirMode;
};

/// Connecting through a SOCKS proxy.
struct ORVANE_API SOCKS {
  explicit SOCKS(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> socksVersion;
  OptElement<std::string> proxyIP;
  MinMaxElement proxyPort;
  MinMaxElement userNameLength;
  MinMaxElement passwordLength;
};

/// The DSCP values that each kind of traffic can be given.
struct ORVANE_API QoS {
  explicit QoS(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement manageDscp;
  MinMaxElement alarmDscp;
  MinMaxElement videoDscp;
  MinMaxElement audioDscp;
  OptElement<std::string> flagType;
};

/// The certificates that a device accepts for HTTPS.
struct ORVANE_API CertificateOfHTTPS {
  explicit CertificateOfHTTPS(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> certtype;
  OptElement<std::string> fileType;
  OptElement<std::string> keyAlgorithm;
  OptElement<int> keyLen;
  OptElement<std::string> signatureAlgorithm;
};

/// Access by HTTPS.
struct ORVANE_API HTTPS {
  explicit HTTPS(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement httpsPort;
  CertificateOfHTTPS certificate;
};

/// Whether a device can record to a NAS.
struct ORVANE_API NAS : NetServiceSwitch {
  using NetServiceSwitch::NetServiceSwitch;
};

/// Whether a device can record to an IP SAN.
struct ORVANE_API IPSAN : NetServiceSwitch {
  using NetServiceSwitch::NetServiceSwitch;
};

/// Whether a device can work behind NAT.
struct ORVANE_API NATOfNetAppAbility : NetServiceSwitch {
  using NetServiceSwitch::NetServiceSwitch;
};

/// Which network services of a device can be configured, and within which limits.
struct ORVANE_API NetAppAbility {
  explicit NetAppAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  /// Asks for the element `part` alone, or for the whole document when that is empty.
  static bool GetNetAppAbility(NetAppAbility& out, unsigned int& error, int userId,
                               const std::string& part);

  bool present = false;
  NTP ntp;
  Net net;
  Email email;
  Bonjour bonjour;
  UPNP upnp;
  IPAddrFilter ipAddrFilter;
  FTP ftp;
  SOCKS socks;
  QoS qos;
  HTTPS https;
  NAS nas;
  IPSAN ipsan;
  NATOfNetAppAbility nat;
  OptElement<std::string> allBitRate;
};

}  // namespace Orvane
