#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// The allowed values that the key "@opt" lists.
struct ORVANE_API OptJsonElement {
  explicit OptJsonElement(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  std::vector<std::string> opt;
};

/// A range in the keys "@min" and "@max"; a missing bound is 0.
struct ORVANE_API MisinfoMinMaxElement {
  explicit MisinfoMinMaxElement(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;  ///< Never set.
  JsonStatus status;
  int min = 0;
  int max = 0;
};

}  // namespace Orvane
