#pragma once

#include <string>

#include "Orvane/core/Status.h"

namespace Orvane {

/// The limits of a search for faces by picture.
struct ORVANE_API FaceSearchByPicCapbility {
  explicit FaceSearchByPicCapbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  int resultMaxNum = 1000;
  int rangeMin = 0;    ///< Never read.
  int rangeMax = 100;  ///< Never read.
  bool isSupportAsync = false;
  bool isSupportSyncSearch = false;
  JsonStatus status;
};

/// The form in which a device takes two faces to compare.
struct ORVANE_API ImagesComparisionCapbility {
  explicit ImagesComparisionCapbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;  ///< Never set.
  std::string dataType;
  JsonStatus status;
};

}  // namespace Orvane
