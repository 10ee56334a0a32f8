#include "Orvane/records/ptz/PTZSettingAbilities.h"

#include "core/XmlReader.h"

namespace Orvane {

void WiperContinueWorkParam::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("workTimeIntervalUnit", workTimeIntervalUnit)
      .Read("workTimeInterval", workTimeInterval)
      .Read("continueWorkTimeUnit", continueWorkTimeUnit)
      .Read("continueWorkTime", continueWorkTime);
}

void WiperCfg::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("wiperWorkMode", wiperWorkMode)
      .Read("WiperContinueWorkParam", wiperContinueWorkParam);
}

void BasicParamCfg::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("proportionalPan", proportionalPan)
      .Read("presetFreezing", presetFreezing)
      .Read("presetSpeed", presetSpeed)
      .Read("keyboardCtrlSpeed", keyboardCtrlSpeed)
      .Read("autoScanSpeed", autoScanSpeed)
      .Read("zoomingSpeed", zoomingSpeed);
}

void OSDCfg::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("zoomStatus", zoomStatus)
      .Read("ptStatus", ptStatus)
      .Read("presetStatus", presetStatus);
}

void PowerOffMemCfg::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("resumeTimePoint", resumeTimePoint);
}

void PtzBasicCfg::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("BasicParamCfg", basicParamCfg)
      .Read("OSDCfg", osdCfg)
      .Read("PowerOffMemCfg", powerOffMemCfg);
}

void LimitCfg::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("enable", enable)
      .Read("limitMode", limitMode)
      .Read("limitStatus", limitStatus);
}

void LimitCtrl::Parse(xmlNode* first) { xml::Siblings(first, present).Read("workMode", workMode); }

void ClearCfg::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("allPreset", allPreset)
      .Read("allPatrols", allPatrols)
      .Read("allPatterms", allPatterms)
      .Read("allPrivacyMasks", allPrivacyMasks)
      .Read("allPTZLimited", allPTZLimited)
      .Read("allScheduledTasks", allScheduledTasks)
      .Read("allParkAction", allParkAction);
}

void PtzPrioritizeCfg::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("PtzPrioritize", ptzPrioritize).Read("delay", delay);
}

void InitalPostionCtrl::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("workMode", workMode);
}

void Region::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("regionType", regionType).Read("vertexNum", vertexNum);
}

void PrivacyMaskAreaOfPTZ::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("Region", region);
}

void PrivacyMaskCfg::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("globalEnable", globalEnable)
      .Read("RegionalID", regionalID)
      .Read("enable", enable)
      .Read("colorType", colorType)
      .Read("delPrivacyMaskCfg", delPrivacyMaskCfg)
      .Read("privacyMaskCfgEnable", privacyMaskCfgEnable)
      .Read("currentRegionEnable", currentRegionEnable)
      .Read("activeZoomRatio", activeZoomRatio)
      .Read("PrivacyMaskNameLen", privacyMaskNameLen)
      .Read("PrivacyMaskArea", privacyMaskArea);
}

void SmartTrackCfg::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("enable", enable).Read("duration", duration);
}

void ZoomRatioCtrl::Parse(xmlNode* first) {
  xml::Siblings(first, present).Visit("enable", [&](xmlNode* element) {
    OptElement<std::string> values;
    values.ParseProp(element);
    if (values.opt.size() == 1) enabled = values.opt.front() == "true";
    return values.present;
  });
}

void PTZLOCK::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("ptzLockCtrl", ptzLockCtrl)
      .Read("supportFunction", supportFunction);
}

}  // namespace Orvane
