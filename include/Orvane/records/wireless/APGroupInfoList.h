#pragma once

// The constructors here ignore their text; call `Parse`.

#include <string>
#include <vector>

#include "Orvane/core/Export.h"

namespace Orvane {

/// An access point as a member of a group; `ApInfo` is its state.
struct ORVANE_API APInfo {
  explicit APInfo(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);

  std::string deviceName;
  std::string model;
  std::string serialNumber;
  std::string macAddress;
};

/// A named group of access points.
struct ORVANE_API APGroupInfo {
  explicit APGroupInfo(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);

  std::string APGroupName;
  std::vector<APInfo> APList;
};

/// The groups of a wireless controller's access points.
struct ORVANE_API APGroupInfoList {
  explicit APGroupInfoList(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);

  std::vector<APGroupInfo> APGroupList;
};

}  // namespace Orvane
