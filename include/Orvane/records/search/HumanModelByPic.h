#pragma once

#include <string>

#include "Orvane/core/Status.h"
#include "Orvane/records/search/VroSearachTask.h"

namespace Orvane {

/// A request to model the human body that a part of a picture shows.
struct ORVANE_API HumanModelByPicIn {
  explicit HumanModelByPicIn(const std::string& /*ignored*/ = "") {}
  std::string Make() const;

  VroSearchTargetRect Rect;
  std::string URL;
};

/// The model of a human body, for a search by picture. The constructor ignores its text.
struct ORVANE_API HumanModelByPicOut {
  explicit HumanModelByPicOut(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);

  JsonStatus status;
  float confidence = 0;
  std::string modelData;
};

}  // namespace Orvane
