#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Elements.h"
#include "Orvane/core/OptionTypes.h"

namespace Orvane {

/// What an event capability's channel or alarm time holds when the device gave none.
inline constexpr unsigned int kEventValueNotReported = 0xFFFFFFFF;

/// How long an alarm output stays on.
enum class PulseDuration {
  k5Seconds,
  k10Seconds,
  k30Seconds,
  k1Minute,
  k2Minutes,
  k5Minutes,
  k10Minutes,
  kManual,
};

/// How an audio input exception is recognised.
enum class AudioMode { kBySensitivity, kByThreshold, kAll };

/// The scene that manual tracking is tuned for.
enum class TrackType { kNormal, kHighSpeedRoad, kUrbanRoad };

/// The faults of a device that can raise an alarm.
struct ORVANE_API ExceptionAlarm {
  explicit ExceptionAlarm(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::vector<ExceptionType::Type> exceptionType;
  std::vector<AlarmHandleType::HandleType> alarmHandleType;
};

/// The settings of an alarm input.
struct ORVANE_API AlarmIn {
  explicit AlarmIn(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  unsigned int alarmTime = kEventValueNotReported;
  std::vector<AlarmHandleType::HandleType> alarmHandleType;
};

/// The settings of an alarm output.
struct ORVANE_API AlarmOut {
  explicit AlarmOut(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  unsigned int alarmTime = kEventValueNotReported;
  std::vector<PulseDuration> pulseDuration;
};

/// The settings of face detection.
struct ORVANE_API FaceDetection {
  explicit FaceDetection(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  bool detectFaceEnable = false;
  MinMaxElement detectFaceSensitive;
  unsigned int alarmTime = 0;
  std::vector<AlarmHandleType::HandleType> alarmHandleType;
  bool triggerRecord = false;
};

/// Tracking a target that an operator picks.
struct ORVANE_API ManualTrace {
  explicit ManualTrace(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  bool enabled = false;
  std::vector<TrackType> trackType;
};

/// Automatic and manual tracking of a target.
struct ORVANE_API Track {
  explicit Track(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  bool trackEnable = false;
  bool stopTrackWhenFindFace = false;
  MinMaxElement stopTrackThreshold;
  ManualTrace manualTrace;
};

/// Detection of an exception on the audio input.
struct ORVANE_API Abnormal {
  explicit Abnormal(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement sensitivityLevel;
  std::vector<AudioMode> audioMode;
  bool enable = false;
  MinMaxElement threshold;
};

/// Detection of a sudden drop in sound intensity.
struct ORVANE_API AudioSteepDrop {
  explicit AudioSteepDrop(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> enable;
  MinMaxElement sensitivityLevel;
};

/// The settings of audio exception detection.
struct ORVANE_API VoiceDetection {
  explicit VoiceDetection(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  bool enable = false;
  Abnormal abnormal;
  unsigned int alarmTime = 0;
  AudioSteepDrop audioSteepDrop;
  std::vector<AlarmHandleType::HandleType> alarmHandleType;
};

/// One line whose crossing raises an alarm.
struct ORVANE_API AlertLine {
  explicit AlertLine(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  int id = 0;
  std::vector<CrossDirection::Type> crossDirection;
  MinMaxElement sensitivityLevel;
};

/// The settings of line-crossing detection.
struct ORVANE_API TraversingVirtualPlane {
  explicit TraversingVirtualPlane(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  bool enable = false;
  OptElement<std::string> enableDualVca;
  unsigned int alertlineNum = 0;
  MinMaxElement alertlineID;
  std::vector<AlertLine> alertLine;
  unsigned int alarmTime = 0;
  std::vector<AlarmHandleType::HandleType> alarmHandleType;
  OptElement<std::string> recogRuleType;
};

/// One region in which an intruder raises an alarm.
struct ORVANE_API Intrusiongion {
  explicit Intrusiongion(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  int id = 0;
  MinMaxElement regionNum;
  MinMaxElement duration;
  MinMaxElement sensitivityLevel;
  MinMaxElement rate;
};

/// The settings of intrusion detection.
struct ORVANE_API FieldDetection {
  explicit FieldDetection(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  bool enable = false;
  OptElement<std::string> enableDualVca;
  unsigned int intrusiongionNum = 0;
  MinMaxElement intrusiongionID;
  std::vector<Intrusiongion> intrusiongion;
  unsigned int alarmTime = 0;
  std::vector<AlarmHandleType::HandleType> alarmHandleType;
};

/// The settings of defocus detection.
struct ORVANE_API DefousDetection {
  explicit DefousDetection(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  bool enable = false;
  MinMaxElement sensitivityLevel;
  std::vector<AlarmHandleType::HandleType> alarmHandleType;
};

/// The settings of scene-change detection.
struct ORVANE_API SceneChangeDetection {
  explicit SceneChangeDetection(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  bool enable = false;
  MinMaxElement sensitiveLevel;
  unsigned int alarmTime = 0;
  std::vector<AlarmHandleType::HandleType> alarmHandleType;
  bool sceneChangeDetectionRecord = false;
};

/// The settings of video-analytics alarms.
struct ORVANE_API VCADetection {
  explicit VCADetection(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  bool enable = false;
  unsigned int alarmTime = 0;
  std::vector<AlarmHandleType::HandleType> alarmHandleType;
  bool preset = false;
  bool cruise = false;
  bool ptzTrack = false;
};

/// The events that a video channel can detect and raise.
struct ORVANE_API EventAbility {
  explicit EventAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  /// `channel` is the device's own number.
  static bool GetEventAbility(EventAbility& out, unsigned int& error, int userId,
                              unsigned int channel);

  /// Keeps a channel's tracking ability for the life of the process, under two texts that name the
  /// device. The first one saved for a key stays.
  static bool SaveTrackAbility(const Track& track, const std::string& first,
                               const std::string& second, unsigned int channel);
  /// False, with `track` left alone, when none was saved.
  static bool GetTrackAbility(Track& track, const std::string& first, const std::string& second,
                              unsigned int channel);

  bool present = false;
  unsigned int channelNO = kEventValueNotReported;
  ExceptionAlarm exceptionAlarm;
  AlarmIn alarmIn;
  AlarmOut alarmOut;
  FaceDetection faceDetection;
  Track track;
  VoiceDetection voiceDetection;
  TraversingVirtualPlane traversingVirtualPlane;
  FieldDetection fieldDetection;
  DefousDetection defousDetection;
  SceneChangeDetection sceneChangeDetection;
  VCADetection vcaDetection;
};

/// The types of event that a channel offers.
struct ORVANE_API ChannelEventAbility {
  explicit ChannelEventAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  OptElement<std::string> eventType;
};

}  // namespace Orvane
