#pragma once

#include <string>

#include "Orvane/core/Status.h"

namespace Orvane {

/// The task that a device started to pack the result of a face-library search.
struct ORVANE_API FDLibFCSearchPackageByJsonResult {
  explicit FDLibFCSearchPackageByJsonResult(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  JsonStatus jsonStatus;
  std::string taskID;
};

/// How far the packing has come.
struct ORVANE_API FDLibFCSearchPackageByTaskID {
  explicit FDLibFCSearchPackageByTaskID(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  JsonStatus jsonStatus;
  int progress = 0;
  std::string URL;  ///< The finished package; read only at a progress of exactly 100.
};

/// A request to stop the packing.
struct ORVANE_API FDLibFCSearchPackageStopDes {
  explicit FDLibFCSearchPackageStopDes(const std::string& /*ignored*/ = "") {}
  /// The body for `request`, not for this record.
  std::string CreatJsonParser(const FDLibFCSearchPackageStopDes& request) const;

  std::string taskID;
};

}  // namespace Orvane
