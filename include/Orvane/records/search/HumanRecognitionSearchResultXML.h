#pragma once

#include <string>
#include <vector>

#include "Orvane/records/face/RecognitionRect.h"

namespace Orvane {

/// Where a person stands in a recorded picture.
struct ORVANE_API RectResult : RecognitionRect {
  using RecognitionRect::RecognitionRect;
};

/// A person whom a search found.
struct ORVANE_API HumanModeResult {
  explicit HumanModeResult(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::string imageURL;
  std::string captureTime;
  std::string imageName;
  std::string age_group;
  std::string gender;
  std::string jacet_color;
  std::string glass;
  std::string bag;
  std::string ride;
  int similarity = 0;
  RectResult rect;
  int channelID = -1;
};

/// The persons of one page, without its counts.
struct ORVANE_API HumanModeListResult {
  explicit HumanModeListResult(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::vector<HumanModeResult> modes;
};

/// One page of a search for recorded persons.
struct ORVANE_API HumanRecognitionSearchResultXML {
  explicit HumanRecognitionSearchResultXML(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  std::string searchID;
  std::string responseStatus;
  std::string responseStatusStrg;  ///< "MORE" while further pages follow.
  int numOfMatches = 0;
  int totalMatches = 0;
  std::vector<HumanModeResult> humanModeList;
};

}  // namespace Orvane
