#pragma once

#include <string>

#include "Orvane/core/Status.h"

namespace Orvane {

/// The limits of a search for people by their appearance.
struct ORVANE_API HumanRecognitionCapability {
  explicit HumanRecognitionCapability(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  int maxResultsMin = 0;
  int maxResultsMax = 10000;
  float similarityMin = 0;
  float similarityMax = 100;
  bool isSupportExport = false;
  bool isSupportAsync = false;
  JsonStatus status;
};

/// What a search for people by picture offers.
struct ORVANE_API HumanRecognitionSearchByPicCapability {
  explicit HumanRecognitionSearchByPicCapability(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  bool isSupportSortType = false;  ///< Matches can be sorted both by time and by similarity.
  JsonStatus status;
};

}  // namespace Orvane
