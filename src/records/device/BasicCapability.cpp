#include "Orvane/records/device/BasicCapability.h"

#include "core/Cache.h"
#include "core/Request.h"
#include "core/XmlReader.h"

namespace Orvane {
namespace {

Cache<bool> supports3dPtz;

void ReadOneAsThree(xmlNode* element, unsigned int& value) {
  value = GetNodeUInt(element);
  if (value == 1) value = 3;
}

}  // namespace

void RS485OfBC::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("localRs485No", localRs485No)
      .Read("expandRS485No", expandRS485No)
      .Read("fullDuplexRS485No", fullDuplexRS485No)
      .Read("semiDuplexRS485No", semiDuplexRS485No)
      .Read("485SlotNo", slotNo485);
}

void ZoneNum::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("localZoneNo", localZoneNo)
      .Read("extendZoneNo", extendZoneNo)
      .Read("wirelessZoneNo", wirelessZoneNo);
}

void TriggerNum::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("localTriggerNo", localTriggerNo)
      .Read("extendTriggerNo", extendTriggerNo);
}

void Sensor::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("totalSensorNum", totalSensorNum)
      .Read("localSensorNo", localSensorNo)
      .Read("expandSensorNo", expandSensorNo);
}

void HardwareCapability::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("HardwareVersion", hardwareVersion)
      .Read("AlarmInPortNum", alarmInPortNum)
      .Read("AlarmOutPortNum", alarmOutPortNum)
      .Read("RS232Num", rs232Num)
      .Read("RS485Num", rs485Num)
      .Read("NetworkPortNum", networkPortNum)
      .Read("USBNum", usbNum)
      .Read("FlashSize", flashSize)
      .Read("RamSize", ramSize)
      .Read("USBVersion", usbVersion)
      .Read("SDNum", sdNum)
      .Read("HardDiskNum", hardDiskNum)
      .Read("SATANum", sataNum)
      .Read("eSATANum", eSATANum)
      .Read("miniSASNum", miniSASNum)
      .Read("VideoInNum", videoInNum)
      .Read("AudioInNum", audioInNum)
      .Read("VideoOutNum", videoOutNum)
      .Read("AudioOutNum", audioOutNum)
      .Read("AudioTalkNum", audioTalkNum)
      .Read("SDSupport", sdSupport)
      .Read("WiFiSupport", wifiSupport)
      .Read("POESupport", poeSupport)
      .Read("IRSupport", irSupport)
      .Read("VideoOutSupport", videoOutSupport)
      .Read("ResetSupport", resetSupport)
      .Read("AnalogChannelNum", analogChannelNum)
      .Read("IPChannelNum", ipChannelNum)
      .Read("MultiNetworkCard", multiNetworkCard)
      .Read("NetworkCardNumber", networkCardNumber)
      .Read("BondingSupport", bondingSupport)
      .Read("VGANumber", vgaNumber)
      .Read("HDMINumber", hdmiNumber)
      .Read("CVBSNumber", cvbsNumber)
      .Read("AuxoutNumber", auxoutNumber)
      .Read("RAIDType", raidType)
      .Read("RS485", rs485)
      .Read("ZoneNum", zoneNum)
      .Read("sirenNo", sirenNo)
      .Read("electroLockNo", electroLockNo)
      .Read("mobileGateNo", mobileGateNo)
      .Read("TriggerNum", triggerNum)
      .Read("Sensor", sensor);
}

void LocalVout::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("mainVoutType", mainVoutType);
}

void NeedReboot::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("ImportConfigurationFileReboot", importConfigurationFileReboot, ReadOneAsThree)
      .Read("EsataUseageChange", esataUseageChange, ReadOneAsThree)
      .Read("AlarmInTypeChange", alarmInTypeChange, ReadOneAsThree)
      .Read("AnalogChanEnableChange", analogChanEnableChange, ReadOneAsThree)
      .Read("RestoreConfig", restoreConfig, ReadOneAsThree)
      .Read("RS232workModeChange", rs232WorkModeChange)
      .Read("NetPortChange", netPortChange)
      .Read("RtspPortChange", rtspPortChange)
      .Read("DhcpEnableChange", dhcpEnableChange)
      .Read("HttpPortChange", httpPortChange)
      .Read("PPPoEChange", pppoeChange)
      .Read("NetMultiCastIPChange", netMultiCastIPChange)
      .Read("HardDiskParamChange", hardDiskParamChange)
      .Read("RecordTimeChange", recordTimeChange)
      .Read("VideoEncodeTypeChange", videoEncodeTypeChange)
      .Read("AudioEncodeTypeChange", audioEncodeTypeChange)
      .Read("StandardTypeChange", standardTypeChange)
      .Read("DehazeEnableChange", dehazeEnableChange)
      .Read("LineCodingEnableChange", lineCodingEnableChange)
      .Read("LocalOutputEnableChange", localOutputEnableChange)
      .Read("LocalMainVoutTypeChange", localMainVoutTypeChange);
}

void SoftwareCapability::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("NewHdNo", newHdNo)
      .Read("MaxNetworkHDNum", maxNetworkHDNum)
      .Read("NasSupport", nasSupport)
      .Read("NasNumber", nasNumber)
      .Read("ShowStringNumber", showStringNumber)
      .Read("MotionDetectAlarmSupport", motionDetectAlarmSupport)
      .Read("VILostAlarmSupport", viLostAlarmSupport)
      .Read("HideAlarmSupport", hideAlarmSupport)
      .Read("ShelterSupport", shelterSupport)
      .Read("RtspSupport", rtspSupport)
      .Read("RtpoverRtspSupport", rtpoverRtspSupport)
      .Read("RtspoverHttpSupport", rtspoverHttpSupport)
      .Read("NtpSupport", ntpSupport)
      .Read("EptzSupport", eptzSupport)
      .Read("PtzSupport", ptzSupport)
      .Read("DDNSSupport", ddnsSupport)
      .Split("DDNSHostType", ddnsHostType)
      .Read("SNMPSupport", snmpSupport)
      .Split("SNMPVersion", snmpVersion)
      .Read("UPNPSupport", upnpSupport)
      .Read("iSCSISupport", iSCSISupport)
      .Read("iSCSINum", iSCSINum)
      .Read("Ipv6Support", ipv6Support)
      .Read("VCASupport", vcaSupport)
      .Read("MultipleStreamSupport", multipleStreamSupport)
      .Read("SubStreamSupport", subStreamSupport)
      .Read("EmailSupport", emailSupport)
      .Split("WembVersion", wembVersion)
      .Read("ZeroChanNumber", zeroChanNumber)
      .Read("BackupSupport", backupSupport)
      .Read("FindFileByEventSupport", findFileByEventSupport)
      .Read("SmartSearchSupport", smartSearchSupport)
      .Read("ATMSupport", atmSupport)
      .Read("FileLockSupport", fileLockSupport)
      .Read("BitrateLimitSupport", bitrateLimitSupport)
      .Read("MaxLoginNum", maxLoginNum)
      .Read("MaxPreviewNum", maxPreviewNum)
      .Read("MaxPlayBackNum", maxPlayBackNum)
      .Read("MaxChanLinkNum", maxChanLinkNum)
      .Read("ShutDownSupport", shutDownSupport)
      .Read("FrameFreezeSupport", frameFreezeSupport)
      .Read("HDgroupConfig", hdGroupConfig)
      .Read("RS232Config", rs232Config)
      .Read("PPPoEConfig", pppoeConfig)
      .Read("RedundancyRecord", redundancyRecord)
      .Read("VideoOutScaleConfig", videoOutScaleConfig)
      .Read("GuestUser", guestUser)
      .Read("UploadFTP", uploadFTP)
      .Read("NotSupportDiskQuota", notSupportDiskQuota)
      .Read("QuotaRatio", quotaRatio)
      .Read("LocalVout", localVout)
      .Read("SingleStorageMaxCap", singleStorageMaxCap)
      .Read("IPCPlug", ipcPlug)
      .Read("DrawFrameRecord", drawFrameRecord)
      .Read("DelInvalidDisk", delInvalidDisk)
      .Read("MountOrUnmountDisk", mountOrUnmountDisk)
      .Read("MaxDvcsSubDevNumNum", maxDvcsSubDevNumNum)
      .Read("NotSupportInputOutputConfigFile", notSupportInputOutputConfigFile)
      .Read("NotSupportLogSearch", notSupportLogSearch)
      .Read("NeedReboot", needReboot)
      .Read("DecoderAbility", decoderAbility, xml::kExists | xml::kNotCounted)
      .Read("isSupportLoginTiming", isSupportLoginTiming)
      .Read("isNotSupportSummerTime", isNotSupportSummerTime)
      .Read("heatMap", heatMap, xml::kExists)
      .Read("PDC", pdc, xml::kExists)
      .Read("Support3DPTZ", support3DPTZ)
      .Read("isSupportGetThumbnails", isSupportGetThumbnails, xml::kExists)
      .Read("isSupportOnLineUser", isSupportOnLineUser)
      .Read("isSupportDownloadVehicleInfo", isSupportDownloadVehicleInfo)
      .Read("isSupportClientProxyWEB", isSupportClientProxyWEB)
      .Read("WEBLocation", webLocation)
      .Read("deviceId", deviceId)
      .Read("isSupportClientProxyWEBInsert", isSupportClientProxyWEBInsert)
      .Read("isSupportClientIntelligentConfiguration", isSupportClientIntelligentConfiguration)
      .Read("isEsdCheck", isEsdCheck);
}

void BasicCapability::Parse(const std::string& text) {
  xml::ReadDocument(text, "BasicCapability", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("HardwareCapability", hardwareCapability)
        .Read("SoftwareCapability", softwareCapability);
  });
}

bool BasicCapability::GetBasicCapability(BasicCapability& out, unsigned int& error, int userId) {
  return request::Fetch(
      out, error, userId, request::Ability(1),
      {.buffer = {.step = 8192, .limit = 81920},
       .errors = request::kExtendedErrors,
       .atLimit = {.debug = {"[kvd]failure to ", "CCapabilityApp::GetBasicCapability"},
                   .log = {"[KVD]failure to ", "CCapabilityApp::GetBasicCapability"}},
       .trace = {.before = "[AbilityTime]Start to get BasicCapability",
                 .after = "[AbilityTime]Finish to get BasicCapability"}});
}

bool BasicCapability::SaveIsSupper3DPTZAbility(bool supported, const std::string& key1,
                                               const std::string& key2) {
  return supports3dPtz.Insert({key1, key2}, supported);
}

bool BasicCapability::GetIsSupper3DPTZAbility(bool& supported, const std::string& key1,
                                              const std::string& key2) {
  return supports3dPtz.Find({key1, key2}, supported);
}

}  // namespace Orvane
