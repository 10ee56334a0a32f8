#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Elements.h"
#include "Orvane/records/video/SchedCapture.h"

namespace Orvane {

/// Which stored pictures can be searched for, and by which region.
struct ORVANE_API FindPicInfo {
  explicit FindPicInfo(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> supportFileType;
  OptElement<std::string> province;
  OptElement<std::string> region;
};

/// The conditions of a search for pictures of vehicles.
struct ORVANE_API VehicleCond {
  explicit VehicleCond(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement licenseLen;
  OptElement<std::string> country;
};

/// The conditions of a search for pictures of faces.
struct ORVANE_API FacePicData {
  explicit FacePicData(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement faceScore;
  OptElement<std::string> picType;
};

/// How pictures can be searched by what they show.
struct ORVANE_API SmartPicSearchInfo {
  explicit SmartPicSearchInfo(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  VehicleCond vehicleCond;
  FacePicData facePicData;
  bool isSupportFaceDataAnalysis = false;
  bool isSupportHumanMisinfo = false;
};

/// The resolutions at which a user can capture a picture.
struct ORVANE_API ManualCapture {
  explicit ManualCapture(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::vector<ResolutionEntry> resolutionEntry;
};

/// What a channel can do with still pictures.
struct ORVANE_API JpegCaptureAbility {
  explicit JpegCaptureAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  /// Asks for the element `part` alone, or for the whole document when that is empty.
  static bool GetJpegCaptureAbility(JpegCaptureAbility& out, unsigned int& error, int userId,
                                    int channel, const std::string& part);

  bool present = false;
  int channelNO = -1;
  FindPicInfo findPicInfo;
  SmartPicSearchInfo smartPicSearchInfo;
  ManualCapture manualCapture;
  SchedCapture schedCapture;
};

}  // namespace Orvane
