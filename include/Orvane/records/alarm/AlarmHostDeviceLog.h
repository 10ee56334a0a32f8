#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// A search for one page of an alarm host's log.
struct ORVANE_API AlarmHostLogConditionDescription {
  std::string Make() const;

  std::string searchID;
  std::string startTime;
  std::string endTime;
  std::string spareText;  ///< Not sent.
  int searchResultPosition = 0;
  int maxResults = 50;
};

/// One entry of an alarm host's log.
struct ORVANE_API AlarmHostDeviceLogMatchItem {
  AlarmHostDeviceLogMatchItem() = default;
  explicit AlarmHostDeviceLogMatchItem(const Json::Value& /*ignored*/) {}
  /// Reads one "logDescriptor" object.
  void Parse(const Json::Value& descriptor);

  std::string majorType;
  std::string minorType;
  std::string startDateTime;
  std::string userName;
  std::string ipAddress;
  std::string object;
  std::string params;
  std::string seq;
  std::string attachInfo;
};

/// The entries that a log search found.
struct ORVANE_API AlarmHostDeviceLogResult {
  explicit AlarmHostDeviceLogResult(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::string searchID;
  std::string responseStatus;
  std::string responseStatusStrg;
  int numOfMatches = 0;
  std::vector<AlarmHostDeviceLogMatchItem> matchList;
  JsonStatus jsonStatus;
};

}  // namespace Orvane
