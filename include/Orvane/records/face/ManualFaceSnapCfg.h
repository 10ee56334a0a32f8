#pragma once

#include <string>

#include "Orvane/core/Status.h"

namespace Orvane {

/// Whether a channel takes face snapshots on command.
struct ORVANE_API ManualFaceSnapCfg {
  explicit ManualFaceSnapCfg(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  std::string Make() const;

  bool enabled = false;
  JsonStatus status;
};

}  // namespace Orvane
