#include "Orvane/records/video/SchedCapture.h"

#include "Orvane/records/device/OptionConverters.h"
#include "core/XmlOptions.h"
#include "core/XmlReader.h"

namespace Orvane {
namespace {

constexpr Word<EventCap::EventType> kEventTypeWords[] = {
    {"motion", EventCap::kMotion},     {"hide", EventCap::kHide},
    {"loss", EventCap::kLoss},         {"PIR", EventCap::kPir},
    {"wireless", EventCap::kWireless}, {"callhelp", EventCap::kCallHelp},
};
constexpr Vocabulary<EventCap::EventType> kEventTypes{kEventTypeWords, "EventType"};

/// The list counts as reported once the element offers options, even if none of them is known.
bool ReadCaptureTypes(xmlNode* element, std::vector<CaptureType::Type>& out) {
  OptElement<std::string> words;
  words.ParseProp(element);
  if (words.present) ConvertCaptureTypeFromXmlStr(out, words);
  return words.present;
}

}  // namespace

void ResolutionEntry::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("resolutionName", resolutionName).Read("index", index);
}

void IntervalElement::Parse(xmlNode* element) {
  range.ParseProp(element);
  options.ParseProp(element);
  present |= range.present || options.present;
}

void CaptureDayCap::Parse(xmlNode* first) {
  xml::Siblings(first, present).Visit("captureType", [&](xmlNode* element) {
    return ReadCaptureTypes(element, captureType);
  });
}

void CaptureSlotCap::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("slotNum", slotNum)
      .Visit("captureType",
             [&](xmlNode* element) { return ReadCaptureTypes(element, captureType); });
}

void TimingCap::Parse(xmlNode* first) {
  const xml::Cursor settings = xml::Siblings(first, captureParamCapable)
                                   .Each("ResolutionEntry", resolutionEntry, xml::kSkipChildless)
                                   .Read("intervalUnit", intervalUnit)
                                   .Read("interval", interval, xml::kHandElement);
  xml::Siblings(settings.Position(), scheduleCapable)
      .Read("RecorderDuration", recorderDuration)
      .Read("DayCapture", dayCapture)
      .Read("TimeSlot", timeSlot)
      .Read("HolidayDay", holidayDay)
      .Read("HolidayTimeSlot", holidayTimeSlot);
  present |= captureParamCapable || scheduleCapable;
}

void EventCap::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Visit("eventType", xml::AppendOptions(eventType, kEventTypes))
      .Each("ResolutionEntry", resolutionEntry, xml::kSkipChildless)
      .Read("intervalUnit", intervalUnit)
      .Read("interval", interval, xml::kHandElement)
      .Read("capTimes", capTimes)
      .Read("eventCapChan", eventCapChan)
      .Read("alarmInCapChan", alarmInCapChan);
}

void SchedCapture::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("TimingCap", timingCap).Read("EventCap", eventCap);
  captureParamCapable |= timingCap.captureParamCapable || eventCap.present;
  scheduleCapable |= timingCap.scheduleCapable;
}

}  // namespace Orvane
