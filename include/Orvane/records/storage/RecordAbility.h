#pragma once

#include <cstdint>
#include <string>

#include "Orvane/core/Elements.h"
#include "Orvane/records/storage/PlaybackAbilities.h"

namespace Orvane {

/// A device's code for a resolution.
struct ORVANE_API VideoResolutionIndex {
  std::uint8_t value = 0;
};

/// A device's code for a frame rate.
struct ORVANE_API VideoFrameRate {
  std::uint8_t value = 0;
};

/// A device's code for a bit rate.
struct ORVANE_API VideoBitrate {
  std::uint8_t value = 0;
};

/// The ways in which recordings can be played back.
struct ORVANE_API PlayBack {
  explicit PlayBack(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement controlSpeed;
  bool playBackReverseByName = false;
  bool playBackReverseByTime = false;
  bool playbackBackupRecordAbility = false;
  bool supportInvalidChannelPlaybackByName = false;
  bool supportInvalidChannelPlaybackByTime = false;
  PlayConvert playConvert;
  TraverVirtualPlane traversingVirtualPlane;
  FieldDetectionOfRA fieldDetection;
};

/// For how long a recording can be locked against overwriting.
struct ORVANE_API RecordLockTime {
  explicit RecordLockTime(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement rate;
};

/// What a device can record, search and play back.
struct ORVANE_API RecordAbility {
  explicit RecordAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool GetRecordAbility(RecordAbility& out, unsigned int& error, int userId);
  /// Asks the device only until one fetch under `key` has succeeded; that answer then serves every
  /// login handle and leaves `error` as it was. Callers wait for one another.
  static bool GetRecordAbilityTryCache(RecordAbility& out, unsigned int& error, int userId,
                                       const std::string& key);

  bool present = false;
  bool label = false;
  bool cmdTriggerRecord = false;
  bool packRecord = false;
  unsigned int recordScheduleNum = 0;
  bool monthlyDistribution = false;
  bool monthlyDistributionAndRecodeType = false;
  bool dailyDistribution = false;
  bool findWithATMCond = false;
  PlayBack playBack;
  RecordLockTime recordLockTime;
};

}  // namespace Orvane
