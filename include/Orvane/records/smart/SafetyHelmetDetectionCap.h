#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// A face library that a search for safety helmets can refer to.
struct ORVANE_API HatFDLib {
  explicit HatFDLib(const std::string& text = "") { Parse(text); }
  /// Reads a text whose root is the element FDID itself.
  void Parse(const std::string& text);

  bool present = false;
  std::string fdid;
};

/// The face libraries that a search for safety helmets can refer to.
struct ORVANE_API HatFDLibList {
  explicit HatFDLibList(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::vector<HatFDLib> libraries;
};

/// The limits of a search for safety helmets; -1 for one that is not reported.
struct ORVANE_API SearchDescriptionCap {
  explicit SearchDescriptionCap(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  int timeSpanMaxNum = -1;
  int resultMaxNum = -1;
  std::string name;
  HatFDLibList fdLibList;
};

/// What a device that detects safety helmets offers.
struct ORVANE_API SafetyHelmetDetectionCap {
  explicit SafetyHelmetDetectionCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  SearchDescriptionCap searchDescriptionCap;
};

}  // namespace Orvane
