#pragma once

#include "Orvane/records/alarm/AlarmHostKORVACapability.h"
#include "Orvane/records/audio/AudioDetectionSearchCapability.h"
#include "Orvane/records/audio/ImportAudioLibCap.h"
#include "Orvane/records/device/ConsumeTotalCapbility.h"
#include "Orvane/records/face/CaptureSearchCapbility.h"
#include "Orvane/records/face/FaceSearchByPicCapbility.h"
#include "Orvane/records/face/HFPDCapbility.h"
#include "Orvane/records/search/EventSearchAsyncCapability.h"
#include "Orvane/records/smart/DeeplyThinkBehaviorCap.h"
#include "Orvane/records/smart/MisinfoConfirmCap.h"
#include "Orvane/records/statistics/IntersectionAnalysisCap.h"
#include "Orvane/records/statistics/WaitInLineDataSearchCap.h"
#include "Orvane/records/switching/FiberConvertCap.h"
#include "Orvane/records/switching/PortPoeInfoListCap.h"

namespace Orvane {

/// Fetches the JSON capabilities of a logged-in device. Each operation resets `out` and is true
/// once the device has answered; whether it has the capability is for the record to tell. A channel
/// that the device does not have gives false with `error` 0.
class ORVANE_API JsonCapApp {
 public:
  // Alarm hosts
  static bool GetAlarmHostKORVACapability(AlarmHostKORVACapability& out, unsigned int& error,
                                          int userId);
  static bool GetAlarmHostOperateCapability(AlarmHostOperateKORVACapability& out,
                                            unsigned int& error, int userId);
  static bool GetAlarmHostStatusCapability(AlarmHostStatusKORVACapability& out, unsigned int& error,
                                           int userId);

  // Audio
  static bool GetAudioDetectionSearchCap(AudioDetectionSearchCapability& out, unsigned int& error,
                                         unsigned int userId);
  static bool GetImportAudioLibCap(ImportAudioLibCap& out, unsigned int& error,
                                   unsigned int userId);
  static bool getRecordAudioSearchCap(AudioRecordSearchCapability& out, unsigned int& error,
                                      unsigned int userId);

  // Payment terminals
  static bool GetConsumerTotalCap(ConsumeTotalCapbility& out, int userId);

  // Faces
  static bool GetCaptureSearchCapability(CaptureSearchCapbility& out, unsigned int& error,
                                         int userId);
  static bool GetImagesComparisionCapability(ImagesComparisionCapbility& out, unsigned int& error,
                                             int userId);
  static bool GetHFPDCapability(HFPDCapbility& out, unsigned int& error, int userId);

  // Event searches
  static bool GetCityManagementCap(CityManagementCapability& out, unsigned int& error,
                                   unsigned int userId);

  // Behaviour analysis
  static bool getDeeplyThinkAnalysisCap(DeeplyThinkBehaviorCap& out, unsigned int& error,
                                        unsigned int userId);
  static bool getmisinfoConfirmCap(MisinfoConfirmCap& out, unsigned int& error,
                                   unsigned int userId);

  // Statistics
  static bool GetWaitInLineDataSearchCap(WaitInLineDataSearchCap& out, unsigned int& error,
                                         unsigned int userId, unsigned int channel);
  static bool GetIntersectionAnalysisCap(IntersectionAnalysisCap& out, unsigned int& error,
                                         unsigned int userId, unsigned int channel);

  // Switches and converters
  static bool getFiberConvertCapability(FiberConvertCap& out, unsigned int& error, int userId);
  static bool GetPortPoeInfoListCap(PortPoeInfoListCap& out, int userId);
};

}  // namespace Orvane
