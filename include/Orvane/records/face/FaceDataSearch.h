#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// A search for the persons of a face library. An empty text sets no condition, and neither does
/// "UnLimited" as the sex, province, city, certificate type or modelling status.
struct ORVANE_API FaceDataSearchCond {
  explicit FaceDataSearchCond(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& /*ignored*/) {}

  bool present = false;
  std::string searchID;
  int searchResultPosition = 0;
  int maxResults = 0;
  std::string fdid;
  std::string startTime;  ///< Sent only together with `endTime`.
  std::string endTime;
  std::string name;
  std::string sex;
  std::string province;
  std::string city;  ///< Sent only together with `province`.
  std::string certificateType;
  std::string certificateNumber;
  std::string phoneNumber;
  std::string modelingStatus;
};

/// A person whom a library search found.
struct ORVANE_API MatchElement {
  explicit MatchElement(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::string fdid;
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
  std::string spareText1;
  std::string spareText2;
};

/// One page of the persons whom a library search found.
struct ORVANE_API FaceDataSearchResultCfg {
  explicit FaceDataSearchResultCfg(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  std::string searchID;
  bool responseStatus = false;     ///< Whether the device said "OK" or "true".
  std::string responseStatusStrg;  ///< "MORE" while further pages follow.
  int numOfMatches = 0;
  int totalMatches = 0;
  std::vector<MatchElement> matches;
};

}  // namespace Orvane
