#include "Orvane/records/smart/EventTriggerCap.h"

#include "core/Request.h"
#include "core/XmlReader.h"

namespace Orvane {

void EventTriggerCapType::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("isSupportCenter", isSupportCenter, xml::kTrueOrFalse)
      .Read("isSupportRecord", isSupportRecord, xml::kTrueOrFalse)
      .Read("isSupportMonitorAlarm", isSupportMonitorAlarm, xml::kTrueOrFalse)
      .Read("isSupportBeep", isSupportBeep, xml::kTrueOrFalse)
      .Read("isSupportIO", isSupportIO, xml::kTrueOrFalse)
      .Read("isSupportFTP", isSupportFTP, xml::kTrueOrFalse)
      .Read("isSupportEmail", isSupportEmail, xml::kTrueOrFalse)
      .Read("isSupportLightAudioAlarm", isSupportLightAudioAlarm, xml::kTrueOrFalse)
      .Read("isSupportFocus", isSupportFocus, xml::kTrueOrFalse)
      .Read("isSupportPTZ", isSupportPTZ, xml::kTrueOrFalse)
      .Read("maxPresetActionNum", maxPresetActionNum)
      .Read("maxPatrolActionNum", maxPatrolActionNum)
      .Read("maxPatternActionNum", maxPatternActionNum);
}

void EventTriggerCap::Parse(const std::string& text) {
  xml::ReadDocument(text, "EventTriggersCap", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("DiskfullTriggerCap", diskfullTriggerCap)
        .Read("DiskerrorTriggerCap", diskerrorTriggerCap)
        .Read("NicbrokenTriggerCap", nicbrokenTriggerCap)
        .Read("IpconflictTriggerCap", ipconflictTriggerCap)
        .Read("IllaccesTriggerCap", illaccesTriggerCap)
        .Read("BadvideoTriggerCap", badvideoTriggerCap)
        .Read("VideomismatchTriggerCap", videomismatchTriggerCap)
        .Read("IOTriggerCap", ioTriggerCap)
        .Read("RegionEntranceTriggerCap", regionEntranceTriggerCap)
        .Read("RegionExitingTriggerCap", regionExitingTriggerCap)
        .Read("LoiteringTriggerCap", loiteringTriggerCap)
        .Read("GroupDetectionTriggerCap", groupDetectionTriggerCap)
        .Read("RapidMoveTriggerCap", rapidMoveTriggerCap)
        .Read("ParkingTriggerCap", parkingTriggerCap)
        .Read("UnattendedBaggageTriggerCap", unattendedBaggageTriggerCap)
        .Read("AttendedBaggageTriggerCap", attendedBaggageTriggerCap)
        .Read("ThermometryCap", thermometryCap)
        // One element serves both outcomes of a comparison; their own elements then refine it.
        .Read("FaceLibTriggerCap", faceContrastSuccessTriggerCap, xml::kKeepCursor)
        .Read("FaceLibTriggerCap", faceContrastFailureTriggerCap)
        .Read("WhiteListTriggerCap", whiteListTriggerCap)
        .Read("FaceContrastSuccessTriggerCap", faceContrastSuccessTriggerCap)
        .Read("FaceContrastFailureTriggerCap", faceContrastFailureTriggerCap)
        .Read("FramesPeopleCountingTriggerCap", framesPeopleCountingTriggerCap)
        .Read("HFPDTriggerCap", hfpdTriggerCap)
        .Read("ObjectsThrownDetectionTriggerCap", objectsThrownDetectionTriggerCap)
        .Read("GaugeReadingTriggerCap", gaugeReadingTriggerCap);
  });
}

bool EventTriggerCap::GetEventTriggerCapAbility(EventTriggerCap& out, unsigned int error,
                                                int userId, unsigned int /*channel*/) {
  return request::FetchPresent(
      out, error, userId, request::StandardAbility(3501),
      {.errors = {.growsOn1001 = true},
       .atLimit = request::Debug("EventTriggerCap::GetEventTriggerCapAbility")});
}

void EventKORVAAbility::Parse(const std::string& text) {
  xml::ReadDocument(text, "EventTriggersCap", [&](xmlNode* root) {
    xml::Children(root, present)
        .Read("DiskfullTriggerCap", diskfullTriggerCap, xml::kExists)
        .Read("DiskerrorTriggerCap", diskerrorTriggerCap, xml::kExists)
        .Read("IllaccesTriggerCap", illaccesTriggerCap, xml::kExists)
        .Read("BlackListTriggerCap", blackListTriggerCap, xml::kExists)
        .Read("WhiteListTriggerCap", whiteListTriggerCap, xml::kExists)
        .Read("VehicleDetectionTriggerCap", vehicleDetectionTriggerCap, xml::kExists)
        .Read("SafetyHelmetDetectionTriggerCap", safetyHelmetDetectionTriggerCap, xml::kExists)
        .Read("HighHDTemperatureTriggerCap", highHDTemperatureTriggerCap, xml::kExists)
        .Read("LowHDTemperatureTriggerCap", lowHDTemperatureTriggerCap, xml::kExists)
        .Read("HDImpactTriggerCap", hdImpactTriggerCap, xml::kExists)
        .Read("HDBadBlockTriggerCap", hdBadBlockTriggerCap, xml::kExists)
        .Read("SevereHDFailureTriggerCap", severeHDFailureTriggerCap, xml::kExists)
        .Read("WirelessSmokeTriggerCap", wirelessSmokeTriggerCap, xml::kExists)
        .Read("AbnormalRebootTriggerCap", abnormalRebootTriggerCap, xml::kExists)
        .Read("LogExceptionTriggerCap", logExceptionTriggerCap, xml::kExists);
  });
}

}  // namespace Orvane
