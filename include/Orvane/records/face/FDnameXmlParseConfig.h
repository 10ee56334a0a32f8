#pragma once

#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// The description of a face library.
struct ORVANE_API FDnameXmlParseConfig {
  explicit FDnameXmlParseConfig(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  std::string name;
  std::string phoneNumber;
  std::string prompt;
  std::string provinceName;
  std::string cityName;
};

}  // namespace Orvane
