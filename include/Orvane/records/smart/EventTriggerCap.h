#pragma once

#include <string>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// The actions that one kind of event can trigger.
struct ORVANE_API EventTriggerCapType {
  explicit EventTriggerCapType(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  bool isSupportCenter = false;
  bool isSupportRecord = false;
  bool isSupportMonitorAlarm = false;
  bool isSupportBeep = false;
  bool isSupportIO = false;
  bool isSupportFTP = false;
  bool isSupportEmail = false;
  bool isSupportLightAudioAlarm = false;
  bool isSupportFocus = false;
  bool isSupportPTZ = false;
  int maxPresetActionNum = 0;
  int maxPatrolActionNum = 0;
  int maxPatternActionNum = 0;
};

/// The actions that each kind of event can trigger.
struct ORVANE_API EventTriggerCap {
  explicit EventTriggerCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  /// True when the device lists any. The error number stays inside; the channel is not sent.
  static bool GetEventTriggerCapAbility(EventTriggerCap& out, unsigned int error, int userId,
                                        unsigned int channel);

  bool present = false;
  EventTriggerCapType diskfullTriggerCap;
  EventTriggerCapType diskerrorTriggerCap;
  EventTriggerCapType nicbrokenTriggerCap;
  EventTriggerCapType ipconflictTriggerCap;
  EventTriggerCapType illaccesTriggerCap;
  EventTriggerCapType badvideoTriggerCap;
  EventTriggerCapType videomismatchTriggerCap;
  EventTriggerCapType ioTriggerCap;
  EventTriggerCapType regionEntranceTriggerCap;
  EventTriggerCapType regionExitingTriggerCap;
  EventTriggerCapType loiteringTriggerCap;
  EventTriggerCapType groupDetectionTriggerCap;
  EventTriggerCapType rapidMoveTriggerCap;
  EventTriggerCapType parkingTriggerCap;
  EventTriggerCapType unattendedBaggageTriggerCap;
  EventTriggerCapType attendedBaggageTriggerCap;
  EventTriggerCapType thermometryCap;
  EventTriggerCapType faceContrastSuccessTriggerCap;
  EventTriggerCapType faceContrastFailureTriggerCap;
  EventTriggerCapType whiteListTriggerCap;
  EventTriggerCapType hfpdTriggerCap;
  EventTriggerCapType objectsThrownDetectionTriggerCap;
  EventTriggerCapType framesPeopleCountingTriggerCap;
  EventTriggerCapType gaugeReadingTriggerCap;
};

/// Which of a device's own events can trigger anything; read from the same document.
struct ORVANE_API EventKORVAAbility {
  explicit EventKORVAAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  bool highHDTemperatureTriggerCap = false;
  bool lowHDTemperatureTriggerCap = false;
  bool hdImpactTriggerCap = false;
  bool hdBadBlockTriggerCap = false;
  bool severeHDFailureTriggerCap = false;
  bool wirelessSmokeTriggerCap = false;
  bool logExceptionTriggerCap = false;
  bool blackListTriggerCap = false;
  bool whiteListTriggerCap = false;
  bool vehicleDetectionTriggerCap = false;
  bool safetyHelmetDetectionTriggerCap = false;
  bool diskfullTriggerCap = false;
  bool diskerrorTriggerCap = false;
  bool illaccesTriggerCap = false;
  bool abnormalRebootTriggerCap = false;
};

}  // namespace Orvane
