#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// The numbers of the RS-485 ports and slots.
struct ORVANE_API RS485OfBC {
  explicit RS485OfBC(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement localRs485No;
  MinMaxElement expandRS485No;
  MinMaxElement fullDuplexRS485No;
  MinMaxElement semiDuplexRS485No;
  MinMaxElement slotNo485;
};

/// The numbers of an alarm host's zones.
struct ORVANE_API ZoneNum {
  explicit ZoneNum(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement localZoneNo;
  MinMaxElement extendZoneNo;
  MinMaxElement wirelessZoneNo;
};

/// The numbers of an alarm host's triggers.
struct ORVANE_API TriggerNum {
  explicit TriggerNum(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement localTriggerNo;
  MinMaxElement extendTriggerNo;
};

/// The count and the numbers of an alarm host's sensors.
struct ORVANE_API Sensor {
  explicit Sensor(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  unsigned int totalSensorNum = 0;
  MinMaxElement localSensorNo;
  MinMaxElement expandSensorNo;
};

/// The ports, channels and storage interfaces that a device has.
struct ORVANE_API HardwareCapability {
  explicit HardwareCapability(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  unsigned int hardwareVersion = 0;
  unsigned int alarmInPortNum = 0;
  unsigned int alarmOutPortNum = 0;
  unsigned int rs232Num = 0;
  unsigned int rs485Num = 0;
  unsigned int networkPortNum = 0;
  unsigned int usbNum = 0;
  unsigned int flashSize = 0;
  unsigned int ramSize = 0;
  int usbVersion = 0;
  unsigned int sdNum = 0;
  unsigned int hardDiskNum = 0;
  unsigned int sataNum = 0;
  unsigned int eSATANum = 0;
  unsigned int miniSASNum = 0;
  unsigned int videoInNum = 0;
  unsigned int audioInNum = 0;
  unsigned int videoOutNum = 0;
  unsigned int audioOutNum = 0;
  unsigned int audioTalkNum = 0;
  bool sdSupport = false;
  bool wifiSupport = false;
  bool poeSupport = false;
  bool irSupport = false;
  bool videoOutSupport = false;
  bool resetSupport = false;
  unsigned int analogChannelNum = 0;
  unsigned int ipChannelNum = 0;
  bool multiNetworkCard = false;
  unsigned int networkCardNumber = 0;
  bool bondingSupport = false;
  unsigned int vgaNumber = 0;
  unsigned int hdmiNumber = 0;
  unsigned int cvbsNumber = 0;
  unsigned int auxoutNumber = 0;
  int raidType = 0;
  RS485OfBC rs485;
  ZoneNum zoneNum;
  MinMaxElement sirenNo;
  MinMaxElement electroLockNo;
  MinMaxElement mobileGateNo;
  TriggerNum triggerNum;
  Sensor sensor;
};

/// The connectors that can be a device's main video output.
struct ORVANE_API LocalVout {
  explicit LocalVout(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> mainVoutType;
};

/// Which changes make a device reboot. In the first five members a 1 is stored as 3.
struct ORVANE_API NeedReboot {
  explicit NeedReboot(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  unsigned int importConfigurationFileReboot = 0;
  unsigned int esataUseageChange = 0;
  unsigned int alarmInTypeChange = 0;
  unsigned int analogChanEnableChange = 0;
  unsigned int restoreConfig = 0;
  unsigned int rs232WorkModeChange = 0;
  unsigned int netPortChange = 0;
  unsigned int rtspPortChange = 0;
  unsigned int dhcpEnableChange = 0;
  unsigned int httpPortChange = 0;
  unsigned int pppoeChange = 0;
  unsigned int netMultiCastIPChange = 0;
  unsigned int hardDiskParamChange = 0;
  unsigned int recordTimeChange = 0;
  unsigned int videoEncodeTypeChange = 0;
  unsigned int audioEncodeTypeChange = 0;
  unsigned int standardTypeChange = 0;
  unsigned int dehazeEnableChange = 0;
  unsigned int lineCodingEnableChange = 0;
  unsigned int localOutputEnableChange = 0;
  unsigned int localMainVoutTypeChange = 0;
};

/// The features and limits of a device's firmware.
struct ORVANE_API SoftwareCapability {
  explicit SoftwareCapability(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  bool newHdNo = false;
  unsigned int maxNetworkHDNum = 0;
  bool nasSupport = false;
  unsigned int nasNumber = 0;
  unsigned int showStringNumber = 0;
  bool motionDetectAlarmSupport = false;
  bool viLostAlarmSupport = false;
  bool hideAlarmSupport = false;
  bool shelterSupport = false;
  bool rtspSupport = false;
  bool rtpoverRtspSupport = false;
  bool rtspoverHttpSupport = false;
  bool ntpSupport = false;
  bool eptzSupport = false;
  bool ptzSupport = false;
  bool ddnsSupport = false;
  std::vector<int> ddnsHostType;
  bool snmpSupport = false;
  std::vector<int> snmpVersion;
  bool upnpSupport = false;
  bool iSCSISupport = false;
  unsigned int iSCSINum = 0;
  bool ipv6Support = false;
  bool vcaSupport = false;
  bool multipleStreamSupport = false;
  bool subStreamSupport = false;
  bool emailSupport = false;
  std::vector<int> wembVersion;
  unsigned int zeroChanNumber = 0;
  bool backupSupport = false;
  bool findFileByEventSupport = false;
  bool smartSearchSupport = false;
  bool atmSupport = false;
  bool fileLockSupport = false;
  bool bitrateLimitSupport = false;
  unsigned int maxLoginNum = 0;
  unsigned int maxPreviewNum = 0;
  unsigned int maxPlayBackNum = 0;
  unsigned int maxChanLinkNum = 0;
  bool shutDownSupport = false;
  bool frameFreezeSupport = false;
  bool hdGroupConfig = false;
  bool rs232Config = false;
  bool pppoeConfig = false;
  bool redundancyRecord = false;
  bool videoOutScaleConfig = false;
  bool guestUser = false;
  bool uploadFTP = false;
  bool notSupportDiskQuota = false;
  bool quotaRatio = false;
  LocalVout localVout;
  unsigned int singleStorageMaxCap = 0;
  bool ipcPlug = false;
  bool drawFrameRecord = false;
  bool delInvalidDisk = false;
  bool mountOrUnmountDisk = false;
  unsigned int maxDvcsSubDevNumNum = 0;
  bool notSupportInputOutputConfigFile = false;
  bool notSupportLogSearch = false;
  NeedReboot needReboot;
  bool decoderAbility = false;
  bool isSupportLoginTiming = false;
  bool isNotSupportSummerTime = false;
  bool heatMap = false;
  bool pdc = false;
  bool support3DPTZ = false;
  bool isSupportOnLineUser = false;
  bool isSupportDownloadVehicleInfo = false;
  bool isSupportClientProxyWEB = false;
  std::string webLocation;
  std::string deviceId;
  bool isSupportClientProxyWEBInsert = false;
  bool isSupportClientIntelligentConfiguration = false;
  bool isSupportGetThumbnails = false;
  bool isEsdCheck = false;
};

/// A device's summary of its hardware and firmware.
struct ORVANE_API BasicCapability {
  explicit BasicCapability(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool GetBasicCapability(BasicCapability& out, unsigned int& error, int userId);

  /// Remembers whether the device that two texts name has 3D positioning. The first value stays.
  static bool SaveIsSupper3DPTZAbility(bool supported, const std::string& key1,
                                       const std::string& key2);
  /// False, and `supported` untouched, when nothing was saved under these texts.
  static bool GetIsSupper3DPTZAbility(bool& supported, const std::string& key1,
                                      const std::string& key2);

  bool present = false;
  HardwareCapability hardwareCapability;
  SoftwareCapability softwareCapability;
};

}  // namespace Orvane
