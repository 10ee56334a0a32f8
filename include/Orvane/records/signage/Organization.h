#pragma once

#include <string>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// The limits of an organisation's texts, and of deleting several at once.
struct ORVANE_API Organization {
  explicit Organization(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  void Parse(xmlNode* first);

  static bool GetOrganizationAbility(Organization& out, unsigned int& error, int userId);

  bool present = false;
  int id = -1;  ///< -1 until it is reported.
  MinMaxElement orgName;
  MinMaxElement orgRemarks;
  bool isSptDelBatch = false;
  MinMaxElement deleteBatchNum;
};

}  // namespace Orvane
