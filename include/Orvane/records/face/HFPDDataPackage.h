#pragma once

#include <string>

#include "Orvane/core/Status.h"

namespace Orvane {

/// A request to pack results of a frequent-person search into one download.
struct ORVANE_API HFPDDataPackageCond {
  explicit HFPDDataPackageCond(const std::string& /*ignored*/ = "") {}
  /// The body for `request`, not for this record.
  std::string CreatJsonParser(const HFPDDataPackageCond& request) const;

  int searchResultPosition = 0;
  int maxResults = 0;
  std::string taskID;
};

/// A request to pack seldom captured persons into one download.
struct ORVANE_API LFPDDataPackageCond {
  explicit LFPDDataPackageCond(const std::string& /*ignored*/ = "") {}
  /// The body for `request`, not for this record.
  std::string CreatJsonParser(const LFPDDataPackageCond& request) const;

  int searchResultPosition = 0;
  int maxResults = 0;
  std::string facelibDataIndex;
};

/// The packing task that a device started.
struct ORVANE_API HFPDDataPackageTaskInfo {
  explicit HFPDDataPackageTaskInfo(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  JsonStatus jsonStatus;
  std::string id;
};

/// How far the export of frequent persons has come, and where it can be fetched.
struct ORVANE_API HFPDExportResult {
  explicit HFPDExportResult(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool success = false;  ///< Whether the last text was read to its end.
  int progress = 0;
  std::string URL;
};

/// How far the export of seldom captured persons has come, and where it can be fetched.
struct ORVANE_API LFPDExportResult {
  explicit LFPDExportResult(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool success = false;  ///< Whether the last text was read to its end.
  int progress = 0;
  std::string URL;
};

}  // namespace Orvane
