#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Export.h"

namespace Orvane {

/// One account of a device.
struct ORVANE_API CUserInfoNode {
  explicit CUserInfoNode(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  int id = 0;
  std::string userName;
};

/// The accounts of a device.
struct ORVANE_API CAllUserInfos {
  explicit CAllUserInfos(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::vector<CUserInfoNode> users;
};

}  // namespace Orvane
