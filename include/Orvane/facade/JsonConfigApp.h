#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Errors.h"
#include "Orvane/core/Status.h"
#include "Orvane/records/ai/AIOPAlgorithmModelRule.h"
#include "Orvane/records/ai/DataCenterAITaskInfo.h"
#include "Orvane/records/ai/DataCenterTask.h"
#include "Orvane/records/ai/GetAIOPAlgorithmModel.h"
#include "Orvane/records/alarm/AlarmHostConfig.h"
#include "Orvane/records/alarm/AlarmHostControl.h"
#include "Orvane/records/alarm/AlarmHostDeviceLog.h"
#include "Orvane/records/alarm/AlarmHostStatus.h"
#include "Orvane/records/alarm/DetectorSilence.h"
#include "Orvane/records/alarm/FireControlCap.h"
#include "Orvane/records/alarm/LightAlarmCap.h"
#include "Orvane/records/audio/AudioCompliance.h"
#include "Orvane/records/audio/AudioLibrary.h"
#include "Orvane/records/audio/AudioSearch.h"
#include "Orvane/records/audio/CAudioDectionCfg.h"
#include "Orvane/records/audio/CPickupAudioChannels.h"
#include "Orvane/records/device/DynamicResourceInfo.h"
#include "Orvane/records/device/ManualPTDeicingCfg.h"
#include "Orvane/records/device/ScannerInfo.h"
#include "Orvane/records/face/CaptureSearch.h"
#include "Orvane/records/face/FDLibFCSearchPackage.h"
#include "Orvane/records/face/FDLibSearch.h"
#include "Orvane/records/face/HFPDCollision.h"
#include "Orvane/records/face/HFPDDataPackage.h"
#include "Orvane/records/face/HFPDSearch.h"
#include "Orvane/records/face/HFPDSearchFaceResult.h"
#include "Orvane/records/face/HFPDSearchTask.h"
#include "Orvane/records/face/ImagesCmp.h"
#include "Orvane/records/face/ManualFaceSnapCfg.h"
#include "Orvane/records/network/NimboPhysicalAccess.h"
#include "Orvane/records/radar/AlarmLineCfg.h"
#include "Orvane/records/radar/RadarDetection.h"
#include "Orvane/records/search/DeeplyThinkBehaviorSearch.h"
#include "Orvane/records/search/TargetSearch.h"
#include "Orvane/records/security/SecurityEmail.h"
#include "Orvane/records/security/UserLoginAbnormalCfg.h"
#include "Orvane/records/smart/ImportFalseAlarm.h"
#include "Orvane/records/smart/ManualPersonArmingTrack.h"
#include "Orvane/records/smart/MisinfoConfirm.h"
#include "Orvane/records/statistics/IntersectionAnalysis.h"
#include "Orvane/records/statistics/PersonQueue.h"
#include "Orvane/records/switching/FiberConvertSlotList.h"
#include "Orvane/records/switching/PortPoe.h"
#include "Orvane/records/thermal/ManualClickThermometry.h"

struct tagTRV_SDK_XML_CONFIG_OUTPUT;

namespace Orvane {

/// Fetches and sends the JSON documents of the device that is logged in as `userId`, and runs its
/// searches. Any thread may call any operation. Unless it says otherwise:
///
/// - An operation is true once the device has answered, whatever the reply holds, and leaves the
///   reason for a failure in `error`.
/// - It resets `out` or `status` first. One that "keeps" it reads the reply into what the caller
///   passed, which appends to most lists, and leaves it alone on failure.
/// - `channel` is the client's number. One that the device lacks gives false with `error` 0.
/// - A data package arrives in `out.replyBuffer` and `out.replyLength`, and only on success. The
///   caller releases the buffer with `operator delete`.
class ORVANE_API JsonConfigApp {
 public:
  /// What `GetHFPDManagementTask` can do with a task.
  enum TaskOperation : int { kPauseTask, kResumeTask, kDeleteTask, kCancelTask };

  // Faces -----------------------------------------------------------------------------------------

  static bool GetManualFaceSnapCfg(ManualFaceSnapCfg& out, unsigned int& error, int userId,
                                   int channel);
  static bool SetManualFaceSnapCfg(const ManualFaceSnapCfg& config, JsonStatus& status,
                                   unsigned int& error, int userId, int channel);
  static bool GetCaptureSearchResult(const CaptureSearchDescription& search,
                                     CaptureSearchResult& out, unsigned int& error, int userId);
  /// The pictures that the search finds, as a data package.
  static bool GetFCDataPackageByJson(const CaptureSearchDescription& search,
                                     tagTRV_SDK_XML_CONFIG_OUTPUT& out, unsigned int& error,
                                     int userId);
  static bool GetImagesComparision(const ImagesCmpDescription& images, ImagesCmpResult& out,
                                   unsigned int& error, int userId);
  static bool GetFDLibFCSearchByJson(const FDLibSearchDescription& search, FDLibSearchResult& out,
                                     unsigned int& error, int userId);
  /// Starts a task that packs what the search finds.
  static bool GetFDLibFCSearchDataPackageTaskID(const FDLibSearchDescription& search,
                                                FDLibFCSearchPackageByJsonResult& out,
                                                unsigned int& error, int userId);
  /// The progress of that task, and at 100 the address of the package.
  static bool GetFDLibFCSearchDataPackage(FDLibFCSearchPackageByTaskID& out,
                                          const std::string& taskId, unsigned int& error,
                                          int userId);
  static bool StopFDLibFCSearchDataPackage(const FDLibFCSearchPackageStopDes& task,
                                           JsonStatus& status, unsigned int& error, int userId);

  // Faces that recur (HFPD) -----------------------------------------------------------------------

  /// Starts a search as a task of the device.
  static bool GetHFPDSearchTaskID(const HFPDSearchDescription& search, HFPDSearchResult& out,
                                  unsigned int& error, int userId);
  static bool GetHFPDSearchProgress(HFPDSearchProgress& out, const std::string& taskId,
                                    unsigned int& error, int userId);
  /// Keeps `status`, as do the next three.
  static bool PauseHFPDSearch(const std::string& taskId, JsonStatus& status, unsigned int& error,
                              int userId);
  static bool ResumeHFPDSearch(const std::string& taskId, JsonStatus& status, unsigned int& error,
                               int userId);
  static bool CancelHFPDSearch(const std::string& taskId, JsonStatus& status, unsigned int& error,
                               int userId);
  static bool DeleteHFPDSearch(const std::string& taskId, JsonStatus& status, unsigned int& error,
                               int userId);
  /// An `operation` that is no `TaskOperation` gives `kErrorInvalidArgument`.
  static bool GetHFPDManagementTask(JsonStatus& status, int operation, int taskId,
                                    unsigned int& error, int userId);
  static bool GetHFPDSearchTaskResult(const HFPDSearchTaskDescription& page,
                                      HFPDSearchTaskResult& out, unsigned int& error, int userId);
  static bool GetHFPDSearchRecordData(HFPDSearchFaceResult& out, const std::string& recordDataIndex,
                                      unsigned int& error, int userId);
  /// Starts a task that packs a page of results.
  static bool GetHFPDDataPackageTaskID(const HFPDDataPackageCond& page,
                                       HFPDDataPackageTaskInfo& out, unsigned int& error,
                                       int userId);
  /// The data package that such a task has made.
  static bool GetHFPDDataPackage(tagTRV_SDK_XML_CONFIG_OUTPUT& out, const std::string& taskId,
                                 unsigned int& error, int userId);
  /// Starts a task that compares the captured faces with one another.
  static bool GetHFPDCaptureLibCollisionTaskID(const HFPDCollisionDescription& search,
                                               HFPDCollisionTaskInfo& out, unsigned int& error,
                                               int userId);
  static bool GetHFPDCaptureLibCollisionTask(HFPDCaptureLibCollisionTask& out, unsigned int& error,
                                             int userId);

  // Queues and intersections ----------------------------------------------------------------------

  static bool SearchPersonQueueCounting(const PersonQueueCountingDescription& search,
                                        PersonQueueCountingResult& out, unsigned int& error,
                                        int userId, int channel);
  static bool SearchPersonQueueTime(const PersonQueueTimeDescription& search,
                                    PersonQueueTimeResult& out, unsigned int& error, int userId,
                                    int channel);
  /// Keeps `out`.
  static bool GetIntersectionAnalysisConfig(IntersectionAnalysisConfig& out, unsigned int& error,
                                            int userId, int channel);
  /// Keeps `out`, so that its pages add up.
  static bool SearchIntersectionAnalysis(const IntersectionAnalysisCondition& search,
                                         IntersectionAnalysisResult& out, unsigned int& error,
                                         int userId, int channel);

  // Tracking, false alarms and event searches -----------------------------------------------------

  static bool setManualPersonTrack(const ManualPersonArmingTrack& target, unsigned int& error,
                                   int userId, int channel);
  static bool setMisinfoConfirmConfig(const MisinfoConfirm& confirmation, JsonStatus& status,
                                      unsigned int& error, int userId);
  static bool ImportFalseAlarmPic(const ImportFalseAlarmParam& picture, unsigned int& error,
                                  int userId);
  static bool getDeeplyThinkBehaviorSearchResult(const DeeplyThinkBehaviorDescription& search,
                                                 DeeplyThinkBehaviorSearch& out,
                                                 unsigned int& error, int userId);
  static bool SearchTargetFiles(const TargetSearchDescription& search, TargetSearchResult& out,
                                unsigned int& error, int userId);

  // Alarm hosts -----------------------------------------------------------------------------------

  static bool SetDevArming(JsonStatus& status, const std::string& ways, int subSystem,
                           unsigned int& error, int userId);
  static bool SetDevDisArm(JsonStatus& status, int subSystem, unsigned int& error, int userId);
  static bool SetDevClearAlarm(JsonStatus& status, int subSystem, unsigned int& error, int userId);
  /// Bypasses one `zone`, or for -1 the `zones`.
  static bool SetDevBypass(const AlarmHostBypassCfg& zones, JsonStatus& status, unsigned int& error,
                           int userId, int zone);
  /// Ends the bypass of one `zone`, or for -1 of the `zones`.
  static bool SetDevBypassRecover(const AlarmHostBypassCfg& zones, JsonStatus& status,
                                  unsigned int& error, int userId, int zone);
  /// Switches one `output`, or for -1 those listed. Only a failure fills `refused`.
  static bool SetOutputControl(const AlarmHostOutputCfg& outputs, unsigned int& error,
                               JsonErrorStatusList& refused, int userId, int output);
  static bool GetAlarmHostCommuniStatus(AlarmHostCommunicationStatus& out, unsigned int& error,
                                        int userId);
  static bool GetAlarmHostStatus(SecurityCPHostStatus& out, unsigned int& error, int userId);
  static bool GetAlarmHostZoneConfiguration(AlarmHostZoneConfig& out, unsigned int& error,
                                            int userId);
  /// Keeps `out`.
  static bool GetSubSystemConfig(AlarmHostSubSystemConfig& out, unsigned int& error, int userId);
  /// Keeps `out`.
  static bool GetTriggerConfig(TriggerListConfig& out, unsigned int& error, int userId);
  static bool GetAlarmHostDeviceLog(const AlarmHostLogConditionDescription& search,
                                    AlarmHostDeviceLogResult& out, unsigned int& error, int userId);

  // Fire control ----------------------------------------------------------------------------------

  /// Keeps `out`.
  static bool getFireControlCapabilities(FireControlCap& out, unsigned int& error, int userId);
  /// Keeps `out`.
  static bool getFireControlDetectorInfo(FireControlDetectorInfos& out, unsigned int& error,
                                         int userId);
  /// One detector, or all for -1. Keeps `out`.
  static bool GetDetectorStates(DetectorStates& out, unsigned int& error, int userId,
                                int detectorId);
  static bool GetDetectorSilenceCap(DetectorSilenceCap& out, unsigned int& error,
                                    unsigned int userId);
  /// `channelId` is the device's own number, or negative for a detector without a channel.
  static bool SetDetectorSilence(JsonStatus& status, const DetectorSilence& silence,
                                 unsigned int& error, int userId, int detectorId, int channelId);

  // Audio, and alarms by sound and light ----------------------------------------------------------

  static bool GetAudioDectioinCfg(CAudioDectionCfg& out, unsigned int& error, int userId,
                                  int deviceChannel);
  /// Sends `enabled`, whatever `config` holds.
  static bool SetAudioDectioinCfg(const CAudioDectionCfg& config, unsigned int& error, int userId,
                                  bool enabled, int deviceChannel);
  static bool GetAudioDetectionSearchResult(const AudioSearchDescription& search,
                                            AudioSearchResult& out, unsigned int& error,
                                            int userId);
  static bool PostAudioDetectionToAudioLib(const AudioImportAudioLibData& sound,
                                           AudioImportAudioLibResult& out, unsigned int& error,
                                           int userId);
  /// Keeps `out`.
  static bool GetAudioLibBaseConfig(AudioLibBaseConfig& out, unsigned int& error, int userId);
  /// Keeps `out`.
  static bool getPickupAudioChannelList(CPickupAudioChannels& out, unsigned int& error, int userId);
  static bool getAudioRecordSearchResult(const AudioSearchDescription& search,
                                         AudioSearchResult& out, unsigned int& error, int userId);
  /// Keeps `out`.
  static bool getAudioComplianceInfo(AudioComplianceGetInfo& out, unsigned int& error, int userId);
  static bool SetAudioAlarmInfo(const setAudioAlarmConfig& alarm, unsigned int& error, int userId);
  static bool SetLightAlarmConfig(const setLightAlarmConfig& alarm, unsigned int& error,
                                  int userId);

  // The AI open platform --------------------------------------------------------------------------

  /// The models of a child device, or for an empty `devIndex` of the device itself. Keeps `out`.
  static bool GetAIOPModel(GetAIOPAlgorithmModel& out, unsigned int& error, int userId,
                           const std::string& devIndex);
  /// The algorithm packages. Keeps `out`.
  static bool GetAIOPModelAnalyze(GetAIOPAlgorithmModel& out, unsigned int& error, int userId);
  /// The inputs of one package. Keeps `out`.
  static bool GetAIOPModelAnalyzeByAlgorithmID(AIOPAlgorithmModelRule& out, unsigned int& error,
                                               int userId, const std::string& algorithmId);
  /// The channels with video events of the platform. A failure leaves `channels` alone.
  static bool GetSupportAIOPChannelNo(std::vector<int>& channels, unsigned int& error, int userId);

  // Analysis tasks --------------------------------------------------------------------------------
  //
  // These leave the reason for a failure in the last error, unless they take `error`.

  /// True only when the device searches its video tasks by monitor port.
  static bool getMonitorPortSearchTaskCapability(unsigned int& error, int userId);
  /// One page of the video analysis tasks.
  static bool getDataCenterResource(DataCenterTaskResult& out, const DataCenterTaskCond& search,
                                    int userId);
  /// One page of the AI status list.
  static bool getDataCenterResourceAI(DataCenterTaskResult& out, const DataCenterTaskCond& search,
                                      int userId);
  /// The sources and rules of one AI task.
  static bool getDataCenterResourceAIRule(DataCenterAITaskInfoResult& out,
                                          const DataCenterAITaskInfoCondition& task, int userId);
  /// The video tasks of the AI open platform, or its picture tasks.
  static bool getDataCenterResourceAIOP(DataCenterTaskResult& out, int userId, bool video);
  /// Replaces `out.taskInfoList` by all video analysis tasks, the ordinary ones before those of AI.
  /// After a failure it holds those gathered so far.
  static bool getDataCenterAllResource(DataCenterTaskResult& out, int userId);
  /// The same for the AI status list, with each task's rules, and the tasks of the AI open
  /// platform. Rules and picture tasks that cannot be fetched are left out without a failure.
  static bool getDataCenterAllResourceEx(DataCenterTaskResult& out, int userId);

  // Hardware, child devices and radars ------------------------------------------------------------

  static bool SetMaunalClickThermomtry(JsonStatus& status, const ManualClickThermometry& point,
                                       unsigned int& error, int userId, int channel);
  static bool GetManualPTDeicingCfg(ManualPTDeicingCfg& out, unsigned int& error, int userId,
                                    int /*ignored*/);
  static bool SetManualPTDeicingCfg(const ManualPTDeicingCfg& config, JsonStatus& status,
                                    unsigned int& error, int userId, int /*ignored*/);
  static bool getFiberConvertSlotList(FiberConvertSlotList& out, unsigned int& error, int userId);
  static bool getPortPoeInfoCfgList(PortPoeInfoList& out, unsigned int& error, int userId);
  /// Reads at most 30 matches. When there are more, `out` holds those and the result is false with
  /// `kErrorReplyTooLarge`. Only the list of `out` is reset.
  static bool GetDynamicResource(DynamicResourceInfoInfo& out, unsigned int& error,
                                 const std::string& rc, int userId);
  static bool sendScannerInfo(const ScannerInfo& scan, JsonStatus& status, unsigned int& error,
                              int userId);
  /// An empty `devIndex` gives false with `error` 0.
  static bool WakeUpChannel(const std::string& devIndex, unsigned int& error, int userId);
  /// Keeps `out`.
  static bool GetRadarAlarmLineConfiguration(AllAlarmLineCfg& out, unsigned int& error, int userId);
  /// Keeps `out`.
  static bool GetRadarSensitivityInfo(RadarSensitivityCfg& out, unsigned int& error, int userId);

  // Security and cloud access ---------------------------------------------------------------------

  /// Keeps `out`, whose `valid` tells whether the device answered. The SDK's error 2158 counts as
  /// success and changes nothing in `out`.
  static bool getSecurityEmail(SecurityEmail& out, JsonStatus& /*ignored*/, unsigned int& error,
                               int userId);
  /// Keeps `out`. The SDK's error 2158 counts as success.
  static bool getSecurityEmailCapability(SecurityEmailCapability& out, JsonStatus& /*ignored*/,
                                         unsigned int& error, int userId);
  static bool GetUserLoginAbnormal(UserLoginAbnormalCfg& out, unsigned int& error, int userId);
  static bool SetUserLoginAbnormal(const UserLoginAbnormalCfg& config, JsonStatus& status,
                                   unsigned int& error, int userId);
  static bool SetNimboPhysicalAccessUserToken(const NimboPhysicalAccessUserTokenConfigParam& token,
                                              JsonStatus& status, unsigned int& error, int userId);
  static bool GetNimboPhysicalAccessDevToken(NimboPhysicalAccessDevToken& out, unsigned int& error,
                                             int userId);
  static bool UpdateNimboPhysicalAccessDevToken(JsonStatus& status, unsigned int& error,
                                                int userId);
  static bool GetNimboQRCode(NimboQRCode& out, unsigned int& error, int userId);
};

}  // namespace Orvane
