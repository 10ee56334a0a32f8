#pragma once

#include <string>

#include "Orvane/core/Export.h"
#include "Orvane/core/Status.h"
#include "Orvane/records/alarm/CIOInputPorts.h"
#include "Orvane/records/alarm/CIOOutputPorts.h"
#include "Orvane/records/audio/CAudioChannels.h"
#include "Orvane/records/device/CDeviceInfo.h"
#include "Orvane/records/device/InputProxyChannels.h"
#include "Orvane/records/network/NetworkCap.h"
#include "Orvane/records/network/NimboAccess.h"
#include "Orvane/records/ptz/LockPTZXML.h"
#include "Orvane/records/ptz/PTZLists.h"
#include "Orvane/records/ptz/PTZSynchronizeFOV.h"
#include "Orvane/records/security/CAllUserInfos.h"
#include "Orvane/records/security/CheckInfoCfg.h"
#include "Orvane/records/security/IPCActivatePasswdXML.h"
#include "Orvane/records/smart/IntelliCap.h"
#include "Orvane/records/storage/ContentMgmtCap.h"
#include "Orvane/records/video/CEagleIsPTZChannel.h"
#include "Orvane/records/video/CVideoInputChannel.h"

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

  // Recognition searches -------------------------------------------------------------------------
};

}  // namespace Orvane
