#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// A request for one page of the results of a frequent-person search.
struct ORVANE_API HFPDSearchTaskDescription {
  explicit HFPDSearchTaskDescription(const std::string& /*ignored*/ = "") {}
  /// The body for `request`, not for this record.
  std::string CreatJsonParser(const HFPDSearchTaskDescription& request) const;

  std::string taskID;
  int searchResultPosition = 0;
  int maxResults = 0;
};

/// A request for one page of seldom captured persons.
struct ORVANE_API LFPDSearchTaskDescription {
  explicit LFPDSearchTaskDescription(const std::string& /*ignored*/ = "") {}
  /// The body for `request`, not for this record.
  std::string CreatJsonParser(const LFPDSearchTaskDescription& request) const;

  std::string facelibDataIndex;
  int searchResultPosition = 0;
  int maxResults = 0;
};

/// A user-defined field of a person in a face library.
struct ORVANE_API ExtendData {
  unsigned int extendID = 0;
  bool enable = false;
  std::string name;
  std::string value;
};

/// A person of a face library who resembles a frequent person.
struct ORVANE_API HFPDFFaceInfo {
  std::string FDID;
  std::string PID;
  std::string face_picurl;
  std::string name;
  std::string gender;
  std::string bornTime;
  std::string city;
  std::string certificateType;
  std::string certificateNumber;
  std::string ageGroup;
  std::string phoneNumber;
  float similarity = 0;
  std::vector<ExtendData> extendData;
};

/// A person who appeared frequently.
struct ORVANE_API HFPDTargetInfo {
  std::string recordDataIndex;  ///< Names the person's captures.
  int occurrences = 0;
  std::string analysisTime;
  std::string URL;
  bool hasFaceInfo = false;  ///< Also true when the device sent an empty list.
  std::vector<HFPDFFaceInfo> FaceInfo;
};

/// A person of a face library who seldom appeared.
struct ORVANE_API LFPDResTargetInfo {
  std::string recordDataIndex;  ///< Names the person's captures.
  int occurrences = 1;
  std::string analysisTime;
  std::string reservedText1;
  std::string reservedText2;
  std::string FDID;
  std::string PID;
  std::string face_picurl;
  std::string name;
  std::string gender;
  std::string bornTime;
  std::string city;
  std::string certificateType;
  std::string certificateNumber;
  std::string ageGroup;
  std::string phoneNumber;
  int reservedValue = 0;
  std::vector<ExtendData> extendData;
};

/// One page of the persons who appeared frequently.
struct ORVANE_API HFPDSearchTaskResult {
  explicit HFPDSearchTaskResult(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::string responseStatusStrg;  ///< "MORE" while further pages follow.
  int numOfMatches = 0;
  int totalMatches = 0;
  std::vector<HFPDTargetInfo> targetInfo;
  JsonStatus jsonStatus;
};

/// One page of the persons who seldom appeared.
struct ORVANE_API LFPDSearchTaskResult {
  explicit LFPDSearchTaskResult(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::string responseStatusStrg;  ///< "MORE" while further pages follow.
  int numOfMatches = 0;
  int totalMatches = 0;
  std::vector<LFPDResTargetInfo> targetInfo;
  JsonStatus jsonStatus;
};

}  // namespace Orvane
