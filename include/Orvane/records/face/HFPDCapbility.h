#pragma once

#include <string>

#include "Orvane/core/Status.h"

namespace Orvane {

/// How often a person may have to be seen to count as frequent; -1 until a document is read.
struct ORVANE_API HFPDOccurrences {
  int min = -1;
  int max = -1;
  int def = -1;
};

/// What a device offers for finding people who appear frequently.
struct ORVANE_API HFPDCapbility {
  explicit HFPDCapbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;  ///< Never set.
  bool isSupportDataPackage = false;
  bool isSupportEventRecordDataSearch = false;
  bool isSupportOccurrences = false;
  bool isSupportSearchTime = false;
  HFPDOccurrences occurrences;
  JsonStatus status;
};

}  // namespace Orvane
