#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// One extension field of a person whom a search found.
struct ORVANE_API PersonInfoExtendConfig {
  explicit PersonInfoExtendConfig(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  unsigned int id = 0;
  bool enable = false;
  std::string name;
  std::string value;
};

/// The extension fields of a person whom a search found.
struct ORVANE_API PersonInfoExtendListConfig {
  explicit PersonInfoExtendListConfig(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::vector<PersonInfoExtendConfig> fields;
};

}  // namespace Orvane
