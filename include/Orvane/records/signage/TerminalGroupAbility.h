#pragma once

#include <string>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// The longest name and the most terminals that a group may have.
struct ORVANE_API TerminalGroupAbility {
  explicit TerminalGroupAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  void Parse(xmlNode* first);

  static bool GetTerminalGroupAbility(TerminalGroupAbility& out, unsigned int& error, int userId);

  bool present = false;
  AttrElement<int> groupName{"max"};
  AttrElement<int> terminalNoList{"size"};
};

}  // namespace Orvane
