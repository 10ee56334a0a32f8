#pragma once

// How many terminals, groups and cameras a link can have. A list whose first number is empty is
// not present, whatever its size.

#include <string>
#include <vector>

#include "Orvane/core/Elements.h"

namespace Orvane::ipclinkcap {

/// The size of a list of terminals, and its first number.
struct ORVANE_API TerminalNoList {
  explicit TerminalNoList(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  AttrElement<int> size{"size"};
  ValueElement<int> terminalNo;
};

/// The size of a list of groups, and its first number.
struct ORVANE_API GroupNoList {
  explicit GroupNoList(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  AttrElement<int> size{"size"};
  ValueElement<int> groupNo;
};

/// The size of a list of terminal groups, and its first number.
struct ORVANE_API TerminalGroupNoList {
  explicit TerminalGroupNoList(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  AttrElement<int> size{"size"};
  ValueElement<int> terminalGroupNo;
};

/// How many cameras of one type can be linked.
struct ORVANE_API IPCLimit {
  explicit IPCLimit(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;  ///< Only when both the type and the number were given.
  std::string IPCType;
  int maxNum = 0;
};

/// The numbers of cameras, type by type.
struct ORVANE_API IPCLimitList {
  explicit IPCLimitList(xmlNode* element = nullptr) { Parse(element); }
  /// Unlike other readers, replaces the list.
  void Parse(xmlNode* element);

  bool present = false;  ///< Once an entry was present.
  std::vector<ipclinkcap::IPCLimit> IPCLimit;
};

/// Further limits of a terminal.
struct ORVANE_API TerminalOthers {
  explicit TerminalOthers(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);
  /// These limits are never a document of their own, so there is no text to read.
  void Parse(const std::string& /*ignored*/) {}

  bool present = false;
  ipclinkcap::IPCLimitList IPCLimitList;
};

}  // namespace Orvane::ipclinkcap
