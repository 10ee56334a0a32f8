#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// A search for the recorded people who resemble one person.
struct ORVANE_API HumanRecognitionSearch {
  explicit HumanRecognitionSearch(const std::string& /*ignored*/ = "") {}
  /// The body for `request`, not for this record.
  std::string CreatJsonParser(const HumanRecognitionSearch& request) const;

  bool valid = false;  ///< For the caller; the library neither sets nor reads it.
  std::string startTime;
  std::string endTime;
  std::vector<std::string> choiceChannel;
  float similarity = 0;   ///< The lowest wanted, in whole percent; outside 0 to 100 it counts as 0.
  std::string modelData;  ///< The person, from a `HumanPicModel`.
  int maxResults = 0;
  std::string taskID;
  JsonStatus jsonStatus;  ///< Never filled.
};

/// The task that a device started for a search for a person.
struct ORVANE_API HumanRecognitionSearchTaskID {
  explicit HumanRecognitionSearchTaskID(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool parsed = false;  ///< Whether any reply has been read to its end.
  std::string taskID;
  JsonStatus jsonStatus;
};

/// The tasks in which a device searches for persons.
struct ORVANE_API HumanRecognitionSearchTaskIDs {
  explicit HumanRecognitionSearchTaskIDs(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool parsed = false;  ///< Whether any reply has been read to its end.
  std::vector<std::string> taskIDs;
  JsonStatus jsonStatus;
};

/// How far a search for a person has come.
struct ORVANE_API HumanRecognitionSearchProgress {
  explicit HumanRecognitionSearchProgress(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool parsed = false;  ///< Whether any reply has been read to its end.
  int progress = 0;
  JsonStatus jsonStatus;
};

/// A request for one page of a task's matches.
struct ORVANE_API HumanSearchResultCondition {
  /// The body for `request`, not for this record.
  std::string CreatJsonParser(const HumanSearchResultCondition& request) const;

  bool valid = false;  ///< For the caller; the library neither sets nor reads it.
  std::string taskID;
  int searchResultPosition = 0;
  int maxResults = 0;
};

/// The rectangle of a person in a picture.
struct ORVANE_API HumanTargetRect {
  float height = 0;
  float width = 0;
  float x = 0;
  float y = 0;
};

/// A recorded person who resembles the one looked for.
struct ORVANE_API HumanTargetInfo {
  explicit HumanTargetInfo(const Json::Value& value) { Parse(value); }
  /// An empty value changes nothing.
  void Parse(const Json::Value& value);

  bool valid = false;  ///< For the caller; the library neither sets nor reads it.
  std::string monitorPointIndexCode;
  std::string monitorPointName;
  std::string captureTime;
  std::string gender;
  std::string glass;
  std::string ageGroup;
  std::string ride;
  std::string bag;
  std::string things;
  std::string hat;
  std::string jacketType;
  std::string trousersType;
  std::string jacketColor;
  std::string trousersColor;
  std::string hairStyle;
  std::string mask;
  std::string cyclingType;
  std::string cyclingPersonNumber;
  float similarity = 0;
  HumanTargetRect targetRect;
  std::string picUrl;
  std::string subPicUrl;
};

/// One page of the people that a task found.
struct ORVANE_API HumanSearchResult {
  explicit HumanSearchResult(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool parsed = false;  ///< Whether any reply has been read to its end.
  std::string taskID;
  std::string responseStatusStrg;  ///< "MORE" while further pages follow.
  int numOfMatches = 0;
  int totalMatches = 0;
  std::vector<HumanTargetInfo> targetInfo;
  JsonStatus jsonStatus;
};

}  // namespace Orvane
