#pragma once

#include <string>
#include <vector>

#include "Orvane/records/face/RecognitionRect.h"

namespace Orvane {

/// Where a person stands in a posted picture.
struct ORVANE_API Rect : RecognitionRect {
  using RecognitionRect::RecognitionRect;
};

/// A person in a posted picture.
struct ORVANE_API HumanRecognitionTarget {
  explicit HumanRecognitionTarget(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::string age_group;
  std::string gender;
  std::string jacet_color;
  std::string glass;
  std::string bag;
  std::string ride;
  Rect rect;
  std::string modeData;  ///< The person's model, which a search can be given.
};

/// The persons whom a device finds in a picture.
struct ORVANE_API HumanRecognitionTargetsListXML {
  explicit HumanRecognitionTargetsListXML(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  /// Posts the `length` bytes of a picture as they are.
  static bool GetHumanRecognitionTargetsList(HumanRecognitionTargetsListXML& out, const char* data,
                                             int length, unsigned int& error, int userId);

  std::vector<HumanRecognitionTarget> targets;
};

}  // namespace Orvane
