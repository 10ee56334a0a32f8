#pragma once

#include <string>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// The ways in which a device's recordings and pictures can be searched.
struct ORVANE_API ContentMgmtCap {
  explicit ContentMgmtCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  bool isSupportRecordSearchByTargetType = false;
  bool isSupportSmartSearch = false;
  OptElement<std::string> pictureSearchType;
  OptElement<std::string> eventType;   ///< The events by which recordings can be found,
  OptElement<std::string> targetType;  ///< and the kinds of sound.
  bool isSupportSearchTextTaskStatus = false;
};

/// The profile of a device's searches, and the most matches that one gives.
struct ORVANE_API CMSearchProfileCap {
  explicit CMSearchProfileCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::string searchProfile;
  int maxSearchMatchResults = 0;
};

}  // namespace Orvane
