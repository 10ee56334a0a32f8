#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// How many windows of one kind a page may hold.
struct ORVANE_API WindowNumber {
  explicit WindowNumber(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  std::string windowType;
  int number = 0;
};

/// The numbers of windows, kind by kind.
struct ORVANE_API WindowNumberList {
  explicit WindowNumberList(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  std::vector<Orvane::WindowNumber> WindowNumber;
};

/// Further limits of a publishing server.
struct ORVANE_API OtherParamCap {
  explicit OtherParamCap(xmlNode* element = nullptr) { Parse(element); }
  void Parse(const std::string& text);
  void Parse(xmlNode* element);

  static bool GetOtherParamCapAbility(OtherParamCap& out, unsigned int& error, int userId);

  bool present = false;
  Orvane::WindowNumberList WindowNumberList;
};

}  // namespace Orvane
