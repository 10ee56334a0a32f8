#include "Orvane/records/video/VideoPicAbility.h"

#include "core/AbilityQuery.h"
#include "core/XmlReader.h"

namespace Orvane {
namespace {

xml::Cursor ReadDayAndNight(xmlNode* first, DayNightSwitch& out) {
  return xml::Siblings(first, out.present)
      .Read("supportType", out.supportType)
      .Read("dayObjectAreaProportion", out.dayObjectAreaProportion)
      .Read("daySensitivityLevel", out.daySensitivityLevel)
      .Read("nightObjectAreaProportion", out.nightObjectAreaProportion)
      .Read("nightSensitivityLevel", out.nightSensitivityLevel);
}

}  // namespace

void OsdItem::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("enabled", enabled, xml::kOnlyTrue);
}

void OSD::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("ChannelName", channelName)
      .Read("Week", week)
      .Read("OSDType", OSDType)
      .Read("OSDAttrib", OSDAttrib)
      .Read("OSDHourType", OSDHourType)
      .Read("FontSize", FontSize);
}

void DetectionGridSize::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("rowGranularity", rowGranularity)
      .Read("columnGranularity", columnGranularity);
}

void Grid::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("VideoFormatP", videoFormatP)
      .Read("VideoFormatN", videoFormatN);
}

void Off::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("objectAreaProportion", objectAreaProportion)
      .Read("sensitivityLevel", sensitivityLevel);
}

void VideoPicTimeSchedule::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("beginTime", beginTime).Read("endTime", endTime);
}

void AutoSwitch::Parse(xmlNode* first) { ReadDayAndNight(first, *this); }

void ScheduleSwitch::Parse(xmlNode* first) {
  ReadDayAndNight(first, *this).Read("TimeSchedule", timeSchedule);
}

void Area::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("areaNo", areaNo)
      .Read("switchDayNightSet", switchDayNightSet)
      .Read("Off", off)
      .Read("AutoSwitch", autoSwitch)
      .Read("ScheduleSwitch", scheduleSwitch);
}

void Sensitivity::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("level", level).Read("notSupportOff", notSupportOff);
}

void NormalSensitivityLevel::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("level", level)
      .Read("step", step)
      .Read("offStatus", offStatus, xml::kOnlyTrue);
}

void MotionDetection::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("regionType", regionType)
      .Read("Grid", grid)
      .Read("Area", area)
      .Read("sensitivityLevel", sensitivityLevel)
      .Read("Sensitivity", sensitivity)
      .Read("NormalSensitivity", normalSensitivity)
      .Read("alarmTime", alarmTime)
      .Read("alarmHandleType", alarmHandleType)
      .Read("trigAlarmOut", trigAlarmOut)
      .Read("trigRecordChan", trigRecordChan)
      .Read("displayMotion", displayMotion);
}

void VILostDetection::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("alarmTime", alarmTime)
      .Read("alarmHandleType", alarmHandleType)
      .Read("trigAlarmOut", trigAlarmOut);
}

void PictureAreaSize::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("AreaX", AreaX).Read("AreaY", AreaY);
}

void PictureArea::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("id", id).Read("PAL", pal).Read("NTSC", ntsc);
}

void HideDetection::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("HideAreaNum", HideAreaNum)
      .Read("HideArea", hideArea)
      .Read("sensitivity", sensitivity)
      .Read("alarmTime", alarmTime)
      .Read("alarmHandleType", alarmHandleType)
      .Read("trigAlarmOut", trigAlarmOut);
}

void PrivacyMask::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("PrivacyMaskAreaNum", PrivacyMaskAreaNum)
      .Read("PrivacyMaskArea", privacyMaskArea);
}

void VideoInputEffect::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("mode", mode)
      .Read("bright", bright)
      .Read("contrast", contrast)
      .Read("saturation", saturation)
      .Read("hue", hue)
      .Read("sharpness", sharpness)
      .Read("denoising", denoising)
      .Read("NotSupport", NotSupport);
}

void LogoOverlay::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("logoFormat", logoFormat)
      .Read("logoWidth", logoWidth)
      .Read("logoHeight", logoHeight);
}

void VideoPicAbility::Parse(const std::string& text) {
  xml::ReadDocument(text, "VideoPicAbility", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("channelNO", channelNO)
        .Read("OSD", osd)
        .Read("MotionDetection", motionDetection)
        .Read("VILostDetection", viLostDetection)
        .Read("HideDetection", hideDetection)
        .Read("PrivacyMask", privacyMask)
        .Read("VideoInputEffect", videoInputEffect)
        .Read("LogoOverlay", logoOverlay);
  });
}

bool VideoPicAbility::GetVideoPicAbility(VideoPicAbility& out, unsigned int& error, int userId,
                                         int channel, const std::string& element) {
  constexpr const char* kOperation = "CCapabilityApp::GetVideoPicAbility";
  return request::Fetch(out, error, userId,
                        request::AbilityPart(14, "VideoPicAbility", element, channel),
                        {.buffer = {.step = 8192, .limit = 81920},
                         .errors = request::kExtendedErrors,
                         .atLimit = {.debug = {"[kvd]failure to ", kOperation},
                                     .log = {"[KVD]failure to ", kOperation}}});
}

}  // namespace Orvane
