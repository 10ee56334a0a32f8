#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// One extension field that a device keeps for the persons of its face libraries.
struct ORVANE_API PersonInfoElement {
  explicit PersonInfoElement(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  int id = 0;
  bool enable = false;
  std::string name;
  std::string value;
};

/// The extension fields of a device, or of one of its face libraries.
struct ORVANE_API PersonnalInfoExtendListConfig {
  explicit PersonnalInfoExtendListConfig(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  /// Appends the fields of a JSON array, up to the first that cannot be converted.
  void parseJson(const Json::Value& value);

  static bool GetPersonnalInfoExtendListCfg(PersonnalInfoExtendListConfig& out, unsigned int& error,
                                            int userId);
  static bool GetPersonnalInfoExtendFDCfg(const std::string& FDID,
                                          PersonnalInfoExtendListConfig& out, unsigned int& error,
                                          int userId);

  bool present = false;
  std::vector<PersonInfoElement> fields;
};

}  // namespace Orvane
