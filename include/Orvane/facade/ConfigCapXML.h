#pragma once

#include <string>

#include "Orvane/core/Export.h"
#include "Orvane/core/Status.h"
#include "Orvane/records/alarm/CIOInputPorts.h"
#include "Orvane/records/alarm/CIOOutputPorts.h"
#include "Orvane/records/audio/CAudioChannels.h"
#include "Orvane/records/device/CDeviceInfo.h"
#include "Orvane/records/device/InputProxyChannels.h"
#include "Orvane/records/face/FCDataPackage.h"
#include "Orvane/records/face/FCRecognitionSearchDescriptionXML.h"
#include "Orvane/records/face/FCRecognitionSearchResultXML.h"
#include "Orvane/records/face/FCRecognitionTargetsListXML.h"
#include "Orvane/records/face/FaceDataSearch.h"
#include "Orvane/records/network/NetworkCap.h"
#include "Orvane/records/network/NimboAccess.h"
#include "Orvane/records/ptz/LockPTZXML.h"
#include "Orvane/records/ptz/PTZLists.h"
#include "Orvane/records/ptz/PTZSynchronizeFOV.h"
#include "Orvane/records/search/ContentMgmtSearch.h"
#include "Orvane/records/search/HumanRecognitionSearchDescriptionXML.h"
#include "Orvane/records/search/HumanRecognitionSearchResultXML.h"
#include "Orvane/records/search/RuleSearch.h"
#include "Orvane/records/search/VehicleRecognitionSearchDescriptionXML.h"
#include "Orvane/records/search/VehicleRecognitionSearchResultXML.h"
#include "Orvane/records/security/CAllUserInfos.h"
#include "Orvane/records/security/CheckInfoCfg.h"
#include "Orvane/records/security/IPCActivatePasswdXML.h"
#include "Orvane/records/smart/IntelliCap.h"
#include "Orvane/records/storage/ContentMgmtCap.h"
#include "Orvane/records/thermal/HistoryTempSearch.h"
#include "Orvane/records/video/CEagleIsPTZChannel.h"
#include "Orvane/records/video/CVideoInputChannel.h"

struct tagTRV_SDK_XML_CONFIG_OUTPUT;

namespace Orvane {

/// A region of the picture by two of its corners, each coordinate from 0 to 1000.
struct ORVANE_API StartEndPointInt {
  int startPointX = 0;
  int startPointY = 0;
  int endPointX = 0;
  int endPointY = 0;
};

/// Fetches and sends the XML documents of the device that is logged in as `userId`. Unless it says
/// otherwise, an operation is true once the device has answered, whatever the reply holds, and
/// leaves the reason for a failure in `error`. Any thread may call any of them.
class ORVANE_API ConfigCapXML {
 public:
  /// The attributes of a request's root element: the version, then the schema namespace.
  static std::string GetXMLInfo();
  static std::string IntConvertToString(int value);
  /// With six digits after the point, whatever the locale.
  static std::string FloatConvertToString(float value);

  // Channels and ports ----------------------------------------------------------------------------

  static bool GetDeviceInfo(CDeviceInfo& out, unsigned int& error, int userId);
  static bool GetChannelState(CVideoInputChannel& out, unsigned int& error, int userId);
  static bool GetEagleIsPTZChannel(CEagleIsPTZChannel& out, unsigned int& error, int userId);
  static bool GetAudioChannel(CAudioChannels& out, unsigned int& error, int userId);
  static bool GetAlarmInput(CIOInputPorts& out, unsigned int& error, int userId);
  static bool GetAlarmOutput(CIOOutputPorts& out, unsigned int& error, int userId);

  // Input proxy channels, by the device's own numbers ---------------------------------------------

  static bool GetMaxChannelNum(GetMaxChannels& out, unsigned int& error, int userId);
  /// A failure leaves `subDeviceId` as it was.
  static bool GetSubDeviceID(std::string& subDeviceId, unsigned int& error, int channel,
                             const int& userId);
  /// The sources of all channels, whether thermal or not.
  static bool GetChannelThermal(InputProxyChannelStatusList& out, unsigned int& error, int userId);
  static bool GetRadarChannelStatus(GetRadarChannelsStatus& out, unsigned int& error, int userId,
                                    int channel);
  static bool GetSingleChannelStatus(ChannelsStatus& out, unsigned int& error, int userId,
                                     int channel);

  // Capabilities ----------------------------------------------------------------------------------

  static bool GetIntelliCap(IntelliCap& out, unsigned int& error, int userId);
  /// The channel is the device's own number, and comes before the login handle.
  static bool GetIntelliChanelCap(IntelliChanelCap& out, unsigned int& error, int channel,
                                  int userId);
  static bool getManualPersonTrackCap(ManualPersonTrackCap& out, unsigned int& error, int userId);
  static bool GetContentMgmtCap(ContentMgmtCap& out, unsigned int& error, int userId);

  // PTZ and picture -------------------------------------------------------------------------------

  // These three convert the channel, and leave `error` alone unless the request fails.
  static bool GetPTZPatrols(CPTZPatrolListCfg& out, unsigned int& error, int userId, int channel);
  static bool GetSynchronizeFOVAbility(PTZSynchronizeFOV& out, unsigned int& error, int userId,
                                       int channel);
  static bool SetSynchronizeFOVCfg(ResponseStatus& status, unsigned int& error, int userId,
                                   int channel);

  /// The channel is the device's own number.
  static bool GetLockPTZXML(LockPTZXML& out, unsigned int& error, int userId, int channel);
  /// Converts the channel, sends `lock` and reads the reply into it.
  static bool SetLockPTZXML(LockPTZXML& lock, unsigned int& error, int userId, int channel);
  /// The body of that request.
  static std::string SetLockPTZXML(const LockPTZXML& lock);

  // The channel is the device's own number, and the device's verdict on the region is not read.
  static bool SetRegionalExposure(const StartEndPointInt& region, unsigned int& error, int userId,
                                  int channel);
  static bool SetRegionalFocus(const StartEndPointInt& region, unsigned int& error, int userId,
                               int channel);
  // Their bodies, in which y is counted from the opposite edge.
  static std::string MakeRegionalExposureXML(const StartEndPointInt& region);
  static std::string MakeRegionalFocusXML(const StartEndPointInt& region);

  // Cloud access ----------------------------------------------------------------------------------

  static bool GetNimboAccessCap(NimboAccessCap& out, unsigned int& error, int userId);
  static bool GetNimboAccessCfg(NimboAccessConfig& out, unsigned int& error, int userId);
  /// Reads the reply into `status` without resetting it first.
  static bool SetNimboAccessCfg(const NimboAccessConfigParam& param, ResponseStatus& status,
                                unsigned int& error, int userId);

  // Security --------------------------------------------------------------------------------------

  static bool GetAllUserInfo(CAllUserInfos& out, unsigned int& error, int userId);

  /// The network capability, which tells whether the device checks verification codes.
  static bool GetCheckInfoCfg(NetworkCap& out, unsigned int& error, int userId);
  /// Sends `check` and reads the reply into it; the device's verdict is in `status`.
  static bool SetCheckInfoCfg(CheckInfoCfg& check, ResponseStatus& status, unsigned int& error,
                              int userId);
  /// The body of that request.
  static std::string SetCheckInfoCfgXML(const CheckInfoCfg& check);

  /// The device's verdict on the password is not read.
  static bool SetIPCActivataPasswd(const IPCActivatePasswdXML& activation, unsigned int& error,
                                   int userId);
  /// The body of that request.
  static std::string SetIPCActivataPasswdXML(const IPCActivatePasswdXML& activation);

  // Recognition searches --------------------------------------------------------------------------

  // A search with a `channel` only checks that the device knows it, and leaves `error` at 0 when a
  // channel cannot be converted. What is searched are the channels of the description.

  static std::string SetFDSearchDescriptionXML(const FaceDataSearchCond& condition);
  /// Fails with `kErrorNotSupported` unless the reply reports success; `out` keeps what was read.
  static bool GetFDSearchResult(const FaceDataSearchCond& condition, FaceDataSearchResultCfg& out,
                                unsigned int& error, int userId);

  static std::string SetFCRecognitionSearchDescriptionXML(
      const FCRecognitionSearchDescriptionXML& description, bool singleChannelInBody);
  /// A device of the types 151 to 200 is not told of a single channel, and so searches them all.
  static bool GetFCRecognitionSearchResult(const FCRecognitionSearchDescriptionXML& description,
                                           FCRecognitionSearchResultXML& out, unsigned int& error,
                                           int userId, int channel);

  static std::string SetFCDataPackageXML(const FCDataPackage& package);
  /// Exports what a search finds; a single channel is not sent. Success sets `out.replyBuffer` and
  /// `out.replyLength`, and the caller releases that buffer with `operator delete`.
  static bool GetFCDataPackage(const FCRecognitionSearchDescriptionXML& description,
                               tagTRV_SDK_XML_CONFIG_OUTPUT& out, unsigned int& error, int userId);

  /// The faces in the `length` bytes of a picture. The channel is not used.
  static bool GetFCRecognitionTargetsList(FCRecognitionTargetsListXML& out, const char* data,
                                          int length, unsigned int& error, int userId, int channel);

  static std::string SetHumanRecognitionSearchDescriptionXML(
      const HumanRecognitionSearchDescriptionXML& description);
  static bool GetHumanRecognitionSearchResult(
      const HumanRecognitionSearchDescriptionXML& description, HumanRecognitionSearchResultXML& out,
      unsigned int& error, int userId, int channel);

  static std::string SetVehicleRecognitionSearchDescriptionXML(
      const VehicleRecognitionSearchDescriptionXML& description);
  static bool GetVehicleRecognitionSearchResult(
      const VehicleRecognitionSearchDescriptionXML& description,
      VehicleRecognitionSearchResultXML& out, unsigned int& error, int userId, int channel);

  // Stored content --------------------------------------------------------------------------------

  static std::string MakeSearchDesXML(const CMSearchDescription& description);
  static std::string MakeSearchDesXML(const RuleSearchCondition& condition);
  /// False, without a log line, when the text is empty, malformed or has another root.
  static bool ParseContentMgmtSearchResultXML(ContentMgmtSearchResult& out, const std::string& text,
                                              const std::string& rootName);
  /// Appends to the matches that `out` holds, so that pages add up. It logs nothing.
  static bool getContentMgmtSearchResultDescription(const CMSearchDescription& description,
                                                    ContentMgmtSearchResult& out, int userId,
                                                    unsigned long& error);

  // Thermal cameras -------------------------------------------------------------------------------

  static std::string SetHistoryTempDataSearchDescriptionXML(
      const HistoryTempDataSearchCond& condition);
  /// Here and in the next two, `channel` is the device's own number.
  static bool GetHistoryTempData(const HistoryTempDataSearchCond& condition,
                                 HistoryTempSearchResult& out, unsigned int& error, int userId,
                                 int channel);
  /// Starts a search in the background, which `GetHistoryTempDataAsync` then polls.
  static bool CreatAsyncGetHistoryTempDataTask(const HistoryTempDataSearchCond& condition,
                                               HistoryTempSearchTaskInfo& out, unsigned int& error,
                                               int userId, int channel);
  static bool GetHistoryTempDataAsync(const std::string& taskID, HistoryTempResultAsync& out,
                                      unsigned int& error, int userId, int channel);

  /// The body of `SetManualRangingXML`.
  static std::string SetManualXML(bool enabled);
  /// Converts the channel. The device's verdict is not read.
  static bool SetManualRangingXML(bool enabled, unsigned int& error, int userId, int channel);
  /// Converts the channel and prepares it for measuring clicked points. Only a failed request
  /// changes `error`.
  static bool InitManualClickThermomety(ResponseStatus& status, unsigned int& error, int userId,
                                        int channel);
};

}  // namespace Orvane
