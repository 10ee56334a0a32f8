#pragma once

#include <string>

#include "Orvane/core/Status.h"
#include "Orvane/records/face/FaceDataLibraryCap.h"

namespace Orvane {

/// The little of the face-library capability that a search of face comparisons needs.
struct ORVANE_API FDLibCapAbility {
  explicit FDLibCapAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  /// Fills both records from one reply of at most 8 KB. The last two arguments are not used.
  static bool GetFDLibCapAbility(FDLibCapAbility& out, FaceDataLibraryCap& cap, unsigned int& error,
                                 int userId, unsigned int, const std::string&);

  bool present = false;
  bool isSuportAnalysisFace = false;
  OptElement<std::string> eventType;  ///< Does not make the record present.
};

/// What a device can do with its records of rarely seen persons. Call `Parse` to fill it.
struct ORVANE_API LFPDLibCapAbility {
  explicit LFPDLibCapAbility(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);

  JsonStatus status;
  bool isSupportEventRecordDataSearch = false;
  bool isSupportDataPackage = false;
};

}  // namespace Orvane
