#pragma once

#include <string>

#include "Orvane/core/Export.h"
#include "Orvane/core/Markup.h"

namespace Orvane {

/// For how long a channel's PTZ is locked.
struct ORVANE_API LockPTZXML {
  explicit LockPTZXML(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  /// Adds the lock time inside the current element of `markup`, which keeps its position.
  void CreateXmlNodeParser(CMarkupSTL& markup) const;

  bool present = false;
  int lockTime = -1;
};

}  // namespace Orvane
