#pragma once

#include <string>

#include "Orvane/core/Elements.h"
#include "Orvane/records/ptz/PTZSettingAbilities.h"

namespace Orvane {

/// The movement commands that a PTZ unit accepts.
struct ORVANE_API PTZControl {
  explicit PTZControl(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> controlType;
};

/// The limits of patrols, which visit presets in turn.
struct ORVANE_API Patrol {
  explicit Patrol(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement patrolNum;
  MinMaxElement presetNum;
  MinMaxElement dwellTime;
  MinMaxElement speed;
};

/// The limits of presets, which are stored positions.
struct ORVANE_API Preset {
  explicit Preset(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement presetNum;
  MinMaxElement nameLen;
  OptElement<int> specialNo;  ///< The numbers that call a function instead of a position.
};

/// Whether the unit can zoom in on a chosen area.
struct ORVANE_API PTZZoomIn {
  explicit PTZZoomIn(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  bool enabled = false;
};

/// The limits of patterns, which are recorded movements.
struct ORVANE_API Pattern {
  explicit Pattern(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> operateType;
  MinMaxElement patternID;
};

/// What the unit can do after standing idle.
struct ORVANE_API ParkAction {
  explicit ParkAction(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement parkTime;
  OptElement<std::string> actionType;
  MinMaxElement patrolID;
  MinMaxElement presetID;
  MinMaxElement patternID;
};

/// What the unit can do on a schedule.
struct ORVANE_API SchduleTask {
  explicit SchduleTask(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> enable;
  unsigned int maxTimeNum = 0;
  MinMaxElement parkTime;
  OptElement<std::string> actionType;
  MinMaxElement patrolID;
  MinMaxElement presetID;
  MinMaxElement patternID;
  MinMaxElement auxoutput;
};

/// The kinds of scan between two limits.
struct ORVANE_API LinearScanCfg {
  explicit LinearScanCfg(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> type;
};

/// What the pan-tilt-zoom unit of one channel can do.
struct ORVANE_API PTZAbility {
  explicit PTZAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  /// A negative channel asks without naming one. Success leaves `error` as it was.
  static bool GetPTZAbility(PTZAbility& out, unsigned int& error, int userId, int channel);

  // Four process-wide caches, which only the client fills. A key keeps the value saved first, and
  // a miss leaves `out` alone.
  static bool SavePresetAbility(const Preset& preset, const std::string& key1,
                                const std::string& key2, unsigned int channel);
  static bool GetPresetAbility(Preset& out, const std::string& key1, const std::string& key2,
                               unsigned int channel);
  static bool SavePatrolAbility(const Patrol& patrol, const std::string& key1,
                                const std::string& key2, unsigned int channel);
  static bool GetPatrolAbility(Patrol& out, const std::string& key1, const std::string& key2,
                               unsigned int channel);
  static bool SavePatternAbility(const Pattern& pattern, const std::string& key1,
                                 const std::string& key2, unsigned int channel);
  static bool GetPatternAbility(Pattern& out, const std::string& key1, const std::string& key2,
                                unsigned int channel);
  static bool SaveRemoveWiperStatusAbility(const OptElement<std::string>& status,
                                           const std::string& key1, const std::string& key2,
                                           unsigned int channel);
  static bool GetRemoveWiperStatusAbility(OptElement<std::string>& out, const std::string& key1,
                                          const std::string& key2, unsigned int channel);

  bool present = false;
  unsigned int channelNO = 0;
  PTZControl ptzControl;
  Patrol patrol;
  Preset preset;
  PTZZoomIn ptzZoomIn;
  Pattern pattern;
  ParkAction parkAction;
  SchduleTask schduleTask;
  LinearScanCfg linearScanCfg;
  WiperCfg wiperCfg;
  OptElement<std::string> wiperStatus;
  PtzBasicCfg ptzBasicCfg;
  LimitCfg limitCfg;
  LimitCtrl limitCtrl;
  ClearCfg clearCfg;
  PtzPrioritizeCfg ptzPrioritizeCfg;
  InitalPostionCtrl initalPostionCtrl;
  PrivacyMaskCfg privacyMaskCfg;
  SmartTrackCfg smartTrackCfg;
  ZoomRatioCtrl zoomRatioCtrl;
  PTZLOCK ptzLock;
  bool support3DPTZ = false;
};

}  // namespace Orvane
