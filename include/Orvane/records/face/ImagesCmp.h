#pragma once

#include <string>

#include "Orvane/core/Status.h"

namespace Orvane {

/// Two faces to compare, each given by its address, its model data or the picture itself.
struct ORVANE_API ImagesCmpDescription {
  explicit ImagesCmpDescription(const std::string& /*ignored*/ = "") {}
  /// The body for `request`, not for this record.
  std::string CreatJsonParser(const ImagesCmpDescription& request) const;

  std::string dataType;  ///< Which of the three ways is used.
  std::string targetURL;
  std::string targetModelData;
  std::string targetPicData;
  std::string contrastURL;
  std::string contrastModelData;
  std::string contrastPicData;
};

/// How similar two faces are.
struct ORVANE_API ImagesCmpResult {
  explicit ImagesCmpResult(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  float similarity = 0;
  JsonStatus jsonStatus;
};

}  // namespace Orvane
