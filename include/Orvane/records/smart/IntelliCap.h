#pragma once

#include <string>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// The conditions of a search for people by a picture.
struct ORVANE_API HumanModeCap {
  explicit HumanModeCap(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> searchCond;
  std::string similarityMin;  ///< Both as the device wrote them.
  std::string similarityMax;
};

/// What a search for people accepts.
struct ORVANE_API HumanRecognitionModeSearchCap {
  explicit HumanRecognitionModeSearchCap(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> searchTargetsNumMax;
  HumanModeCap humanMode;
  bool positive = false;
  OptElement<std::string> eventType;
  bool isSupportMultiChannelSearch = false;
  bool isSupportTotalSearchResult = false;
};

/// The conditions of a search for vehicles by a picture.
struct ORVANE_API VehicleModeCapXML {
  explicit VehicleModeCapXML(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> searchCond;
};

/// What a search for vehicles accepts.
struct ORVANE_API VehicleRecognitionModeSearchCapXML {
  explicit VehicleRecognitionModeSearchCapXML(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> searchTargetsNumMax;
  OptElement<std::string> eventType;
  VehicleModeCapXML vehicleMode;
  bool isSupportMultiChannelSearch = false;
  bool isSupportTotalSearchResult = false;
};

/// The detections and searches that a device's video analysis offers.
struct ORVANE_API IntelliCap {
  explicit IntelliCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  HumanRecognitionModeSearchCap humanRecognitionModeSearchCap;
  VehicleRecognitionModeSearchCapXML vehicleRecognitionModeSearchCap;
  bool isLineDetectionSupport = false;
  bool isFieldDetectionSupport = false;
  bool isRegionEntranceSupport = false;
  bool isRegionExitingSupport = false;
  bool hasHumanRecognitionModeSearchCap = false;  ///< Even when the device gives no detail of it.
  bool isSupportSafetyHelmetDetection = false;
  bool isSupportMisinfoConfirm = false;
  bool isSupportFireEscapeDetectionSearch = false;
  bool isSupportTakingElevatorDetectionSearch = false;
  bool isSupportCityManagementSearch = false;
  bool isSupportSafetyHelmetDetectionSearch = false;
  bool isFailDownSupport = false;
  bool isSupportToiletTarry = false;
  bool isSupportGetUp = false;
};

/// Whether one channel can analyse an intersection.
struct ORVANE_API IntelliChanelCap {
  explicit IntelliChanelCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  bool isSupportIntersectionAnalysis = false;
};

/// Whether a device can track a person whom an operator picks.
struct ORVANE_API ManualPersonTrackCap {
  explicit ManualPersonTrackCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  bool isSupportManualPersonArmingTrack = false;
};

/// Whether a device raises HFPD events.
struct ORVANE_API IntelliHFPDCap {
  explicit IntelliHFPDCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  bool isSupportHFPD = false;
};

}  // namespace Orvane
