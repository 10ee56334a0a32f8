#pragma once

#include <string>
#include <vector>

#include "Orvane/records/face/RecognitionRect.h"

namespace Orvane {

/// Where a face stands in a posted picture.
struct ORVANE_API FCRect : RecognitionRect {
  using RecognitionRect::RecognitionRect;
};

/// A face in a posted picture.
struct ORVANE_API FCRecognitionTarget {
  explicit FCRecognitionTarget(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  FCRect rect;
  std::string modeData;  ///< The face's model, which a search can be given.
};

/// The faces that a device finds in a picture.
struct ORVANE_API FCRecognitionTargetsListXML {
  explicit FCRecognitionTargetsListXML(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  /// Posts the `length` bytes of a picture as they are.
  static bool GetFCRecognitionTargetsList(FCRecognitionTargetsListXML& out, const char* data,
                                          int length, unsigned int& error, int userId);

  std::vector<FCRecognitionTarget> targets;
};

}  // namespace Orvane
