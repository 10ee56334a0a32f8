#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// A search for what safety helmet detection has found.
struct ORVANE_API HatSearchParam {
  explicit HatSearchParam(const std::string& /*ignored*/ = "") {}
  /// The body for `request`, not for this record.
  std::string CreateJsonParser(const HatSearchParam& request) const;

  std::string searchID;
  int searchResultPosition = 0;
  int maxResultNumber = -1;  ///< -1 is not sent.
  int maxResults = 0;
  std::vector<int> channelID;
  std::string startTime;
  std::string endTime;
  std::string faceContrastResult;  ///< If empty: "success" with a name or a library, else "all".
  std::string name;
  std::vector<std::string> FDLibList;  ///< The identifiers of face libraries.
  std::string status;
  bool extendedConditions = false;  ///< Without it only the paging keys and the times are sent.
};

/// Where a person stands in the picture.
struct ORVANE_API SafetyHelmetRect {
  int targetID = -1;
  int height = 0;
  int width = 0;
  int x = 0;
  int y = 0;
};

/// A face that was reported with a detection.
struct ORVANE_API SafetyHelmetFace {
  std::string FDID;
  std::string FPID;
  std::string name;
  std::string certificateType;
  std::string certificateNumber;
  std::string caputureFacePicURL;  ///< Devices spell it so.
  std::string libFacePicURL;
};

/// One safety helmet detection.
struct ORVANE_API SafetyHelmetData {
  std::string time;
  int channel = 0;
  std::string backgroundImageURL;
  std::string imageName;
  std::vector<SafetyHelmetRect> Rect;
  std::vector<SafetyHelmetFace> face;
  std::string status;
};

/// One page of safety helmet detections.
struct ORVANE_API SafetyHelmetResult {
  explicit SafetyHelmetResult(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  JsonStatus status;
  std::string responseStatusStrg;  ///< "MORE" while further pages follow.
  int numOfMatches = 0;
  int totalMatches = 100;  ///< Not 0 before the first page, which callers rely on.
  std::vector<SafetyHelmetData> targets;
};

}  // namespace Orvane
