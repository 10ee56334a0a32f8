#include "Orvane/records/video/ImageAdjustments.h"

#include "core/XmlReader.h"

namespace Orvane {
namespace {

void ReadOneAsTrue(xmlNode* element, bool& flag) { flag = GetNodeInt(element) == 1; }

}  // namespace

void Exposure::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("ExposureMode", exposureMode)
      .Read("ExposureSet", exposureSet)
      .Read("exposureUSERSET", exposureUSERSET, xml::kFromChildren)
      .Read("ExposureTarget", exposureTarget, xml::kFromChildren);
}

void IrisSet::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("Multiple", multiple).Read("IrisValueSet", irisValueSet);
}

void GainSet::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("Multiple", multiple).Read("GainValueSet", gainValueSet);
}

void GainLimit::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("Multiple", multiple).Read("GainValueLimit", gainValueLimit);
}

void ExposureComp::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("Multiple", multiple)
      .Read("ExposureValueComp", exposureValueComp);
}

void AutoExposureMode::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("ExposureSet", exposureSet)
      .Read("IrisSet", irisSet)
      .Read("ShutterSet", shutterSet)
      .Read("GainSet", gainSet)
      .Read("GainLimit", gainLimit)
      .Read("ExposureComp", exposureComp);
}

void SnapExposure::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("SnapMode", snapMode)
      .Read("SnapGain1", snapGain1, xml::kFromChildren)
      .Read("SnapGain2", snapGain2, xml::kFromChildren);
}

void Backlight::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("BacklightMode", backlightMode)
      .Read("BacklightLevel", backlightLevel, xml::kFromChildren);
}

void WDR::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("WDREnabled", wdrEnabled)
      .Read("WDRLevel1", wdrLevel1, xml::kFromChildren)
      .Read("WDRLevel2", wdrLevel2, xml::kFromChildren)
      .Read("WDRContrastLevel", wdrContrastLevel, xml::kFromChildren);
}

void GammaCorrection::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("GammaCorrectionEnabled", gammaCorrectionEnabled)
      .Read("GammaCorrectionLevel", gammaCorrectionLevel, xml::kFromChildren);
}

void LowLightLimit::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("LowLightLimitEnabled", lowLightLimitEnabled)
      .Read("LowLightLimitLevel", lowLightLimitLevel);
}

void LightInhibit::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("LightInhibitEnable", lightInhibitEnable).Read("level", level);
}

void Dehaze::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Split("DehazeEnable", dehazeEnable)
      .Read("DehazeLevel", dehazeLevel, xml::kFromChildren);
}

void DynamicContrast::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("DynamicContrastLevel", dynamicContrastLevel, xml::kFromChildren);
}

void WhiteBalance::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("WhiteBalanceMode", whiteBalanceMode)
      .Read("WhiteBalanceModeRGain", whiteBalanceModeRGain, xml::kFromChildren)
      .Read("WhiteBalanceModeBGain", whiteBalanceModeBGain, xml::kFromChildren);
}

void WhiteBalanceandBacklight::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("enabled", enabled, xml::kOnlyTrue);
}

void TimeSchedule::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("BeginTime", beginTime, ReadOneAsTrue)
      .Read("EndTime", endTime, ReadOneAsTrue);
}

void SwitchSchedule::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("SwitchScheduleEnabled", switchScheduleEnabled)
      .Read("DayToNightFilterLevel", dayToNightFilterLevel)
      .Read("NightToDayFilterLevel", nightToDayFilterLevel)
      .Read("DayNightFilterLevel", dayNightFilterLevel)
      .Read("DayNightFilterTime", dayNightFilterTime)
      .Read("NightDayFilterTime", nightDayFilterTime)
      .Read("TimeSchedule", timeSchedule);
}

void DayNightFilter::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("DayNightFilterType", dayNightFilterType)
      .Read("SwitchSchedule", switchSchedule)
      .Read("AlarmInTrigType", alarmInTrigType);
}

void DigitalNoiseReduction::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("DigitalNoiseReductionEnable", digitalNoiseReductionEnable)
      .Read("DigitalNoiseReductionLevel", digitalNoiseReductionLevel)
      .Read("DigitalNoiseSpectralLevel", digitalNoiseSpectralLevel, xml::kFromChildren)
      .Read("DigitalNoiseTemporalLevel", digitalNoiseTemporalLevel, xml::kFromChildren)
      .Read("DigitalNoiseRemove2DEnable", digitalNoiseRemove2DEnable)
      .Read("DigitalNoiseRemove2DLevel", digitalNoiseRemove2DLevel);
}

void ImageStabilize::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("ImageStabilizeLevel", imageStabilizeLevel, xml::kFromChildren);
}

void FocusMode::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("FocusModeSet", focusModeSet)
      .Read("AFModeChoose", afModeChoose)
      .Read("MinFocusDistance", minFocusDistance)
      .Read("ZoomSpeedLevel", zoomSpeedLevel, xml::kFromChildren)
      .Read("FocusSpeedLevel", focusSpeedLevel, xml::kFromChildren);
}

void ZoomPara::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("ZoomDisplay", zoomDisplay)
      .Read("OpticalZoom", opticalZoom)
      .Read("DigitalZoom", digitalZoom);
}

void IrDomeCfg::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("IrControlMode", irControlMode, xml::kFromChildren)
      .Read("IrBrightness", irBrightness, xml::kFromChildren)
      .Read("IrSensitivity", irSensitivity, xml::kFromChildren);
}

}  // namespace Orvane
