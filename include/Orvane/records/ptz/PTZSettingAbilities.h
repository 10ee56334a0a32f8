#pragma once

// The parts of a `PTZAbility` that describe what can be configured.

#include <string>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// The timing of a wiper that works continuously.
struct ORVANE_API WiperContinueWorkParam {
  explicit WiperContinueWorkParam(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> workTimeIntervalUnit;
  MinMaxElement workTimeInterval;
  OptElement<std::string> continueWorkTimeUnit;
  MinMaxElement continueWorkTime;
};

/// The ways in which the wiper can work.
struct ORVANE_API WiperCfg {
  explicit WiperCfg(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> wiperWorkMode;
  WiperContinueWorkParam wiperContinueWorkParam;
};

/// The speeds and basic behaviour of a PTZ unit.
struct ORVANE_API BasicParamCfg {
  explicit BasicParamCfg(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> proportionalPan;
  OptElement<std::string> presetFreezing;
  MinMaxElement presetSpeed;
  OptElement<std::string> keyboardCtrlSpeed;
  MinMaxElement autoScanSpeed;
  MinMaxElement zoomingSpeed;
};

/// What the picture can show of the unit's state.
struct ORVANE_API OSDCfg {
  explicit OSDCfg(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> zoomStatus;
  OptElement<std::string> ptStatus;
  OptElement<std::string> presetStatus;
};

/// Which position the unit can return to after a loss of power.
struct ORVANE_API PowerOffMemCfg {
  explicit PowerOffMemCfg(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> resumeTimePoint;
};

/// The basic settings of a PTZ unit.
struct ORVANE_API PtzBasicCfg {
  explicit PtzBasicCfg(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  BasicParamCfg basicParamCfg;
  OSDCfg osdCfg;
  PowerOffMemCfg powerOffMemCfg;
};

/// The limits that can be put on movement.
struct ORVANE_API LimitCfg {
  explicit LimitCfg(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> enable;
  OptElement<std::string> limitMode;
  OptElement<std::string> limitStatus;
};

/// The commands that set and clear limits.
struct ORVANE_API LimitCtrl {
  explicit LimitCtrl(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> workMode;
};

/// The settings that can be cleared all at once.
struct ORVANE_API ClearCfg {
  explicit ClearCfg(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> allPreset;
  OptElement<std::string> allPatrols;
  OptElement<std::string> allPatterms;  ///< Devices spell it so.
  OptElement<std::string> allPrivacyMasks;
  OptElement<std::string> allPTZLimited;
  OptElement<std::string> allScheduledTasks;
  OptElement<std::string> allParkAction;
};

/// Which source of commands can take precedence, and for how long.
struct ORVANE_API PtzPrioritizeCfg {
  explicit PtzPrioritizeCfg(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> ptzPrioritize;
  MinMaxElement delay;
};

/// The commands for the initial position.
struct ORVANE_API InitalPostionCtrl {
  explicit InitalPostionCtrl(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> workMode;
};

/// The shapes that a privacy mask can have.
struct ORVANE_API Region {
  explicit Region(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> regionType;
  MinMaxElement vertexNum;
};

/// The area of a privacy mask.
struct ORVANE_API PrivacyMaskAreaOfPTZ {
  explicit PrivacyMaskAreaOfPTZ(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  Region region;
};

/// The privacy masks of a PTZ channel.
struct ORVANE_API PrivacyMaskCfg {
  explicit PrivacyMaskCfg(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> globalEnable;
  MinMaxElement regionalID;
  OptElement<std::string> enable;
  OptElement<std::string> colorType;
  OptElement<std::string> delPrivacyMaskCfg;
  OptElement<std::string> privacyMaskCfgEnable;
  OptElement<std::string> currentRegionEnable;
  MinMaxElement activeZoomRatio;
  MinMaxElement privacyMaskNameLen;
  PrivacyMaskAreaOfPTZ privacyMaskArea;
};

/// Following a target automatically.
struct ORVANE_API SmartTrackCfg {
  explicit SmartTrackCfg(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> enable;
  MinMaxElement duration;
};

/// Whether the zoom ratio can be set.
struct ORVANE_API ZoomRatioCtrl {
  explicit ZoomRatioCtrl(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  bool enabled = false;  ///< Known only when the device offers a single value.
};

/// Locking the unit against movement.
struct ORVANE_API PTZLOCK {
  explicit PTZLOCK(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> ptzLockCtrl;
  OptElement<std::string> supportFunction;
};

}  // namespace Orvane
