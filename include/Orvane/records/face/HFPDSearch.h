#pragma once

// The searches for persons who appear with high frequency (HFPD) and with low frequency (LFPD).

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// A search for the persons who were captured at least a number of times.
struct ORVANE_API HFPDSearchDescription {
  explicit HFPDSearchDescription(const std::string& /*ignored*/ = "") {}
  /// The body for `request`, not for this record.
  std::string CreatJsonParser(const HFPDSearchDescription& request) const;

  std::string startTime;
  std::string endTime;
  unsigned int lowestOccurrences = 5;
  std::vector<std::string> monitorIds;
};

/// The task that a device started for a frequent-person search.
struct ORVANE_API HFPDSearchResult {
  explicit HFPDSearchResult(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::string id;
  JsonStatus jsonStatus;
};

/// How far a frequent-person search has come.
struct ORVANE_API HFPDSearchProgress {
  explicit HFPDSearchProgress(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  int progress = 0;
  JsonStatus jsonStatus;
};

/// A search for the persons who were seldom captured.
struct ORVANE_API LFPDSearchDescription {
  explicit LFPDSearchDescription(const std::string& /*ignored*/ = "") {}
  /// The body for `request`, not for this record.
  std::string CreatJsonParserLFPD(const LFPDSearchDescription& request) const;

  std::string startTime;
  std::string endTime;
};

/// A set of seldom captured persons, by its index in the face library.
struct ORVANE_API LFPDTargetInfo {
  unsigned int totalMatches = 0;
  std::string facelibDataIndex;
  std::string dateTime;
};

/// What a search for seldom captured persons found.
struct ORVANE_API LFPDSearchResult {
  explicit LFPDSearchResult(const std::string& text = "") { parseLFPD(text); }
  void parseLFPD(const std::string& text);

  std::vector<LFPDTargetInfo> targetInfo;
  JsonStatus jsonStatus;
};

}  // namespace Orvane
