#pragma once

#include <string>
#include <vector>

#include "Orvane/records/face/PersonInfoExtendListConfig.h"
#include "Orvane/records/face/RecognitionRect.h"

namespace Orvane {

/// Where a face stands in a snapshot.
struct ORVANE_API FCRectResult : RecognitionRect {
  using RecognitionRect::RecognitionRect;
};

/// A person of a face library whom a face matched.
struct ORVANE_API FaceMatchInfo {
  explicit FaceMatchInfo(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::string fdid;
  std::string fdName;
  int thresholdValue = 0;
  std::string bornTime;
  std::string name;
  std::string sex;
  std::string province;
  std::string city;
  std::string certificateType;
  std::string certificateNumber;
  std::string picURL;
  std::string pid;
  std::string phoneNumber;
  PersonInfoExtendListConfig personInfoExtendList;
  std::string similarity;
  std::string ageGroup;
  std::string glass;
};

/// The persons whom a face matched.
struct ORVANE_API FCMatchInfoList {
  explicit FCMatchInfoList(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::vector<FaceMatchInfo> persons;
};

/// A snapshot that a face-contrast search found.
struct ORVANE_API FCMatchElementResult {
  explicit FCMatchElementResult(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  /// The values of `isAbnomalTemperature`.
  enum : int { kNotReported, kAbnormal, kNormal };

  bool present = false;
  std::string snapPicURL;
  std::string snapTime;
  std::string name;
  std::string facePicURL;
  FCMatchInfoList faceMatchInfoList;
  std::string monitorName;
  std::string glass;
  std::string smile;
  std::string high_risk_group;
  float similarity = 0;
  FCRectResult rect;
  int channelID = -1;
  std::string sex;
  std::string ageGroup;
  std::string mask;
  int isAbnomalTemperature = kNotReported;
  float currTemperature = 0;
  std::string thermometryUnit;
  std::string beard;
  std::string faceExpression;
};

/// The snapshots of one page.
struct ORVANE_API FCMatchListResult {
  explicit FCMatchListResult(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::vector<FCMatchElementResult> matches;
};

/// One page of a search for snapshots that were compared with the face libraries.
struct ORVANE_API FCRecognitionSearchResultXML {
  explicit FCRecognitionSearchResultXML(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  std::string searchID;
  std::string responseStatus;
  std::string responseStatusStrg;  ///< "MORE" while further pages follow.
  int numOfMatches = -1;
  int totalMatches = -1;
  FCMatchListResult matchList;
};

}  // namespace Orvane
