#pragma once

// The link between a terminal and network cameras. The client fetches these documents itself.

#include <string>

#include "Orvane/core/Elements.h"

namespace Orvane::ipclinkcap {

/// An IP address and the versions that it may have.
struct ORVANE_API IPAddressAbility {
  explicit IPAddressAbility(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  OptElement<std::string> ipVersion;
  ValueElement<std::string> ipAddress;
  ValueElement<std::string> ipv6Address;
};

/// The address of a camera or a terminal.
struct ORVANE_API IPC_TerminAddress {
  explicit IPC_TerminAddress(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  OptElement<std::string> addressingFormatType;
  ValueElement<std::string> hostName;
  IPAddressAbility IpAddress;
};

/// How a linked camera can compare faces.
struct ORVANE_API FaceCompareCfg {
  explicit FaceCompareCfg(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  MinMaxElement interorbitalDistance;
  MinMaxElement faceScore;
  MinMaxElement similarity;
  OptElement<std::string> faceCompareMode;
  OptElement<std::string> faceIdentifyMode;
  MinMaxElement faceIdentifyDuration;
};

/// A camera that can be linked.
struct ORVANE_API IPC {
  explicit IPC(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  MinMaxElement id;
  OptElement<std::string> IPCType;
  MinMaxElement channelNo;
  IPC_TerminAddress IPCAddress;
  MinMaxElement portNo;
  MinMaxElement userName;
  MinMaxElement passWord;
  MinMaxElement ipcChannelNo;
  OptElement<std::string> transmitProtocol;
  OptElement<std::string> streamType;
  ipclinkcap::FaceCompareCfg FaceCompareCfg;
};

/// How many cameras can be linked, and what each may be.
struct ORVANE_API IPCList {
  explicit IPCList(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;  ///< Set by the camera, and not by the size.
  AttrElement<int> size{"size"};
  ipclinkcap::IPC IPC;
};

/// A terminal that registers itself with the server.
struct ORVANE_API PushModeInfo {
  explicit PushModeInfo(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  MinMaxElement characteristicCode;
};

/// A terminal that the server connects to.
struct ORVANE_API PullModeInfo {
  explicit PullModeInfo(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  IPC_TerminAddress TerminalAddress;
  MinMaxElement portNo;
  MinMaxElement userName;
  MinMaxElement passWord;
};

/// A terminal with the cameras that can be linked to it.
struct ORVANE_API Terminals {
  explicit Terminals(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  ValueElement<int> id;
  AttrElement<int> terminalName{"max"};
  AttrElement<int> terminalRemarks{"max"};
  OptElement<std::string> registerType;
  OptElement<std::string> thirdPartyType;
  ipclinkcap::PushModeInfo PushModeInfo;
  ipclinkcap::PullModeInfo PullModeInfo;
  ipclinkcap::IPCList IPCList;
  ValueElement<int> belongGroup;
};

/// The binding of cameras to a terminal.
struct ORVANE_API BindIPC {
  explicit BindIPC(xmlNode* element = nullptr) { Parse(element); }
  void Parse(const std::string& text);
  void Parse(xmlNode* element);

  bool present = false;
  ValueElement<int> TerminalId;
  ipclinkcap::IPCList IPCList;
  int maxChannelNum = 8;
  int maxSmart = 3;
  int maxBuildIn = 1;
};

}  // namespace Orvane::ipclinkcap
