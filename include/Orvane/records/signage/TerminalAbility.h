#pragma once

#include <string>

#include "Orvane/core/Elements.h"
#include "Orvane/records/signage/Address.h"

namespace Orvane {

/// A terminal that registers itself with the server.
struct ORVANE_API PushModeInfo {
  explicit PushModeInfo(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  MinMaxElement characteristicCode;
};

/// The address of a terminal.
struct ORVANE_API TerminalAddress {
  explicit TerminalAddress(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  OptElement<std::string> addressingFormatType;
  AttrElement<int> hostName{"max"};
  Orvane::IpAddress IpAddress;
};

/// A terminal that the server connects to.
struct ORVANE_API PullModeInfo {
  explicit PullModeInfo(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  TerminalAddress terminalAddress;
  MinMaxElement portNo;
  MinMaxElement userName;
  MinMaxElement passWord;
};

/// The address of a terminal's camera.
struct ORVANE_API IPCAddress {
  explicit IPCAddress(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  OptElement<std::string> addressingFormatType;
  IpAddress ipAddress;
};

/// A network camera that can be linked to a terminal.
struct ORVANE_API IPC {
  explicit IPC(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  OptElement<std::string> IPCType;
  IPCAddress ipcAddress;
  MinMaxElement portNo;
  MinMaxElement userName;
  MinMaxElement passWord;
};

/// A terminal's cameras, of which the first stands for all.
struct ORVANE_API IPCList {
  explicit IPCList(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  IPC ipc;
};

/// How a terminal may be described, reached and installed.
struct ORVANE_API TerminalAbility {
  explicit TerminalAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  void Parse(xmlNode* element);

  static bool GetTerminalAbility(TerminalAbility& out, unsigned int& error, int userId,
                                 int terminalNo);

  bool present = false;
  AttrElement<int> terminalName{"max"};
  AttrElement<int> terminalRemarks{"max"};
  OptElement<std::string> registerType;
  PushModeInfo pushModeInfo;
  PullModeInfo pullModeInfo;
  AttrElement<int> ipcListSize{"size"};
  IPCList ipcList;
  OptElement<std::string> installType;
};

}  // namespace Orvane
