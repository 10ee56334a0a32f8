#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// The limits of a search of attendance by face.
struct ORVANE_API FaceCheckinCapbility {
  explicit FaceCheckinCapbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  std::vector<std::string> attendanceType;
  int maxResultNumber = -1;
  JsonStatus status;
};

}  // namespace Orvane
