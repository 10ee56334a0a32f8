#pragma once

#include <string>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// The conditions that a device accepts for comparing a face with its libraries.
struct ORVANE_API FaceCompareCondCap {
  explicit FaceCompareCondCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  MinMaxElement interorbitalDistance;  ///< The distance between the eyes.
  MinMaxElement faceScore;
  MinMaxElement similarity;
  OptElement<std::string> cameraType;
  MinMaxElement cameraChannel;
};

}  // namespace Orvane
