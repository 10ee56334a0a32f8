#pragma once

// The constructors here ignore their text; call `Parse`.

#include <string>
#include <vector>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// One slot of a modular switch.
struct ORVANE_API SwitchSlotInfo {
  explicit SwitchSlotInfo(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);
  Json::Value Make() const;

  int slot = 0;
  std::string slotType;
  bool bIsPresent = false;  ///< Whether a module is plugged in.
  std::string spareText1;   ///< For the caller's own use.
  std::string spareText2;   ///< For the caller's own use.
};

/// The slots of a modular switch.
struct ORVANE_API SwitchSlotInfolList {
  explicit SwitchSlotInfolList(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);
  std::string Make() const;

  std::vector<SwitchSlotInfo> SwitchSlotInfoList;
};

}  // namespace Orvane
