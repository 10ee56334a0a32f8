#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Export.h"

namespace Orvane {

/// A command that switches a radar's alarm outputs.
struct ORVANE_API AlarmOutputCfg {
  explicit AlarmOutputCfg(const std::string& /*ignored*/ = "") {}
  std::string Make() const;

  std::string switchState;
  int id = -1;  ///< The one output that is meant while `List` is empty.
  std::vector<int> List;
};

}  // namespace Orvane
