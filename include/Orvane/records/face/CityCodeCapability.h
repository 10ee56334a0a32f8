#pragma once

#include <map>
#include <string>

#include "Orvane/core/Status.h"

namespace Orvane {

/// A province and its cities.
struct ORVANE_API CityCodeProvince {
  std::string provinceName;
  std::map<std::string, std::string> cities;  ///< Names by code.
};

/// The administrative regions that a device knows. A repeated code keeps its last entry.
struct ORVANE_API CityCodeCapability {
  explicit CityCodeCapability(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  std::string version;
  std::string releaseDate;
  std::map<std::string, CityCodeProvince> provinces;  ///< By code.
  std::map<std::string, std::string> oldCityCodes;    ///< Names by code.
  JsonStatus status;
};

}  // namespace Orvane
