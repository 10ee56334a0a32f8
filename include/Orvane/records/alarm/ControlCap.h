#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// Whether an alarm host takes commands for outputs, sirens, faults and arming in batches. Outputs
/// count as controllable unless it says otherwise.
struct ORVANE_API ControlCap {
  explicit ControlCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;  ///< Never set.
  bool isSptOutputsCtrl = true;
  bool isSptOutputsCtrlBatch = true;
  bool isSptSirenCtrl = false;
  std::vector<std::string> sirenCtrlType;
  bool isSptSubSysFaultConfirm = false;
  bool isSptBatchArm = false;
  JsonStatus jsonStatus;  ///< Not filled by `Parse`.
};

}  // namespace Orvane
