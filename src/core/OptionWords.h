#pragma once

#include "Orvane/core/OptionTypes.h"
#include "core/Words.h"

namespace Orvane {

inline constexpr Word<AlarmHandleType::HandleType> kHandleTypeWords[] = {
    {"monitor", AlarmHandleType::kMonitor},
    {"audio", AlarmHandleType::kAudio},
    {"center", AlarmHandleType::kCenter},
    {"alarmout", AlarmHandleType::kAlarmOut},
    {"picture", AlarmHandleType::kPicture},
    {"wirelesslight", AlarmHandleType::kWirelessLight},
    {"uploadftp", AlarmHandleType::kUploadFtp},
    {"record"},
    {"focus"},
    {"ptztrack"},
    {"norecord"},
};
inline constexpr Vocabulary<AlarmHandleType::HandleType> kHandleTypes{kHandleTypeWords,
                                                                      "alarmHandleType"};

inline constexpr Word<RecordType::Type> kRecordTypeWords[] = {
    {"timing", RecordType::kTiming},
    {"motion", RecordType::kMotion},
    {"alarm", RecordType::kAlarm},
    {"motionOrAlarm", RecordType::kMotionOrAlarm},
    {"motionAndAlarm", RecordType::kMotionAndAlarm},
    {"vca", RecordType::kVca},
    {"manual", RecordType::kManual},
};
inline constexpr Vocabulary<RecordType::Type> kRecordTypes{kRecordTypeWords, "RecordType"};

inline constexpr Word<CaptureType::Type> kCaptureTypeWords[] = {
    {"timing", CaptureType::kTiming},
    {"motion", CaptureType::kMotion},
    {"alarm", CaptureType::kAlarm},
    {"motionOrAlarm", CaptureType::kMotionOrAlarm},
    {"motionAndAlarm", CaptureType::kMotionAndAlarm},
    {"vca", CaptureType::kVca},
};
inline constexpr Vocabulary<CaptureType::Type> kCaptureTypes{kCaptureTypeWords, "CaptureType"};

inline constexpr Word<ExceptionType::Type> kExceptionTypeWords[] = {
    {"diskFull", ExceptionType::kDiskFull},
    {"diskError", ExceptionType::kDiskError},
    {"nicBroken", ExceptionType::kNicBroken},
    {"ipConflict", ExceptionType::kIpConflict},
    {"illAccess", ExceptionType::kIllegalAccess},
    {"videoMismatch", ExceptionType::kVideoMismatch},
    {"badVideo", ExceptionType::kBadVideo},
    {"recordingFailure", ExceptionType::kRecordingFailure},
    {"raid", ExceptionType::kRaid},
    {"resolutionMismatch", ExceptionType::kResolutionMismatch},
    {"spareException", ExceptionType::kSpareException},
    {"temperatureException", ExceptionType::kTemperatureException},
    {"subsystemException", ExceptionType::kSubsystemException},
    {"fanException", ExceptionType::kFanException},
    {"POEPoweException", ExceptionType::kPoePowerException},
};
inline constexpr Vocabulary<ExceptionType::Type> kExceptionTypes{kExceptionTypeWords,
                                                                 "ExceptionType"};

inline constexpr Word<CrossDirection::Type> kCrossDirectionWords[] = {
    {"bothway", CrossDirection::kBothWays},
    {"leftToRight", CrossDirection::kLeftToRight},
    {"rightToLeft", CrossDirection::kRightToLeft},
};
inline constexpr Vocabulary<CrossDirection::Type> kCrossDirections{kCrossDirectionWords,
                                                                   "crossDirection"};

}  // namespace Orvane
