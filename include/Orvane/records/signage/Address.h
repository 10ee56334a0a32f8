#pragma once

// Addresses as materials and terminals describe them.

#include <string>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// The IP versions that an address may have.
struct ORVANE_API IpAddress {
  explicit IpAddress(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  OptElement<std::string> ipVersion;
};

/// The address of a server or host.
struct ORVANE_API Address {
  explicit Address(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  OptElement<std::string> addressingFormatType;
  AttrElement<int> hostName{"max"};
  Orvane::IpAddress IpAddress;
  MinMaxElement portNo;
};

/// A network camera that serves as a live source.
struct ORVANE_API GeneralIPC {
  explicit GeneralIPC(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  Orvane::IpAddress IpAddress;
  MinMaxElement portNo;
  MinMaxElement channelNo;
  AttrElement<int> userName{"max"};
  AttrElement<int> passWord{"max"};
  OptElement<std::string> transmitProtocol;
  OptElement<std::string> streamType;
};

}  // namespace Orvane
