#include "Orvane/records/smart/ScheduleCap.h"

#include "core/Request.h"
#include "core/XmlReader.h"
#include "records/smart/SmartOptions.h"

namespace Orvane {

void TimeRange::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("beginTime", beginTime).Read("endTime", endTime);
}

void TimeBlock::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("dayOfWeek", dayOfWeek).Read("TimeRange", timeRange);
}

void TimeBlockList::Parse(xmlNode* element) {
  if (!FindNode(element, "TimeBlockList")) return;
  present |= xml::ReadAttribute(element, "size", size, xml::kEvenIfEmpty);
  xml::Siblings(element->children, present).Read("TimeBlock", timeBlock);
}

void HolidayBlockList::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("TimeBlock", timeBlock);
}

void ScheduleCap::Parse(const std::string& text) {
  xml::ReadDocument(text, "Schedule", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("id", id)
        .Read("eventType", eventType)
        .Read("inputIOPortID", inputIOPortID)
        .Read("outputIOPortID", outputIOPortID)
        .Read("videoInputChannelID", videoInputChannelID)
        .Read("TimeBlockList", timeBlockList, xml::kHandElement)
        .Read("HolidayBlockList", holidayBlockList);
  });
}

bool ScheduleCap::GetScheduleCapAbility(ScheduleCap& out, unsigned long command,
                                        unsigned int& error, int userId, unsigned int channel) {
  return request::FetchPresent(
      out, error, userId, request::StandardAbility(static_cast<std::uint32_t>(command), channel),
      SmartOptions("CCapabilityApp::GetScheduleCapAbility"));
}

}  // namespace Orvane
