#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// One face library of a device.
struct ORVANE_API FDLibBaseCfg {
  explicit FDLibBaseCfg(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  int id = 0;
  std::string fdid;  ///< What other operations know the library by.
  std::string name;
  int thresholdValue = 0;
  std::string customInfo;
  std::string faceLibType;
};

/// The face libraries that a device holds.
struct ORVANE_API FaceDataLibraryCfg {
  explicit FaceDataLibraryCfg(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  /// A device without any library gives `kErrorNotSupported`.
  static bool GetFaceDataLibraryCfg(FaceDataLibraryCfg& out, unsigned int& error, int userId);

  bool present = false;
  std::vector<FDLibBaseCfg> libraries;
};

}  // namespace Orvane
