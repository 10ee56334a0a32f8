#pragma once

#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// Whether a device watches for abnormal logins, and the one that it reports.
struct ORVANE_API UserLoginAbnormalCfg {
  explicit UserLoginAbnormalCfg(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  /// The body for the switch of `config`, not of this record.
  std::string Make(UserLoginAbnormalCfg config) const;

  bool enabled = false;
  std::string loginTime;
  std::string ipAddress;
  int failTimes = -1;  ///< -1 when not reported.
};

}  // namespace Orvane
