#pragma once

#include <string>

#include "Orvane/core/Status.h"

namespace Orvane {

/// Whether the test of an audio channel is switched on.
struct ORVANE_API CAudioDectionCfg {
  explicit CAudioDectionCfg(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  /// The body for `enable`, not for this record.
  std::string Make(bool enable) const;

  bool enabled = false;
  JsonStatus status;
};

}  // namespace Orvane
