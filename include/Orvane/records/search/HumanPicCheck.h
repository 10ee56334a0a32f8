#pragma once

// The two steps from a picture to the model data that a `HumanRecognitionSearch` looks for.

#include <string>
#include <vector>

#include "Orvane/core/Status.h"
#include "Orvane/records/search/HumanRecognitionSearch.h"

namespace Orvane {

/// A picture to send, and the people that the device found in it.
struct ORVANE_API HumanPicCheck {
  explicit HumanPicCheck(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  /// The body for `request`, not for this record.
  std::string CreatJsonParser(const HumanPicCheck& request) const;

  bool parsed = false;  ///< Whether any reply has been read to its end.
  std::string picData;
  std::vector<HumanTargetRect> rects;
  JsonStatus jsonStatus;
};

/// A rectangle to send, and the model that the device made of the person in it.
struct ORVANE_API HumanPicModel {
  explicit HumanPicModel(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  /// The body for `request`, not for this record.
  std::string CreatJsonParser(const HumanPicModel& request) const;

  bool parsed = false;  ///< Whether any reply has been read to its end.
  HumanTargetRect rect;
  float confidence = 0;
  std::string modelData;
  JsonStatus jsonStatus;
};

}  // namespace Orvane
