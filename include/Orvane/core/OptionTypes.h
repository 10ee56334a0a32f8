#pragma once

// The enumerations that capability documents of several subjects list as options.

namespace Orvane {

/// What a device can do when an alarm fires. The values are bits.
struct AlarmHandleType {
  enum HandleType : int {
    kMonitor = 1,
    kAudio = 2,
    kCenter = 4,
    kAlarmOut = 8,
    kPicture = 16,
    kWirelessLight = 32,
    kUploadFtp = 512,
  };
};

/// What can start a recording.
struct RecordType {
  enum Type : int { kTiming, kMotion, kAlarm, kMotionOrAlarm, kMotionAndAlarm, kVca, kManual };
};

/// What can make a device capture a picture.
struct CaptureType {
  enum Type : int { kTiming, kMotion, kAlarm, kMotionOrAlarm, kMotionAndAlarm, kVca };
};

/// The faults that a device can raise an alarm for.
struct ExceptionType {
  enum Type : int {
    kDiskFull,
    kDiskError,
    kNicBroken,
    kIpConflict,
    kIllegalAccess,
    kVideoMismatch,
    kBadVideo,
    kRecordingFailure,
    kRaid,
    kResolutionMismatch,
    kSpareException = 11,
    kTemperatureException,
    kSubsystemException,
    kFanException,
    kPoePowerException,
  };
};

/// The direction in which crossing a line counts.
struct CrossDirection {
  enum Type : int { kBothWays, kLeftToRight, kRightToLeft };
};

}  // namespace Orvane
