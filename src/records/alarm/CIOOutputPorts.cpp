#include "Orvane/records/alarm/CIOOutputPorts.h"

#include "core/XmlReader.h"

namespace Orvane {
namespace {

void ReadDescriptor(xmlNode* element, CIODescriptorNode& out) {
  xml::Markup(element)
      .Read("proxyProtocol", out.proxyProtocol)
      .Read("userName", out.userName)
      .Read("addressingFormatType", out.addressingFormatType)
      .Read("hostName", out.hostName)
      .Read("ipAddress", out.ipAddress)
      .Read("ipv6Address", out.ipv6Address)
      .Read("managePortNo", out.managePortNo)
      .Read("innerIOPortID", out.innerIOPortID);
}

void ReadPowerOnState(xmlNode* element, CPowerOnStateNode& out) {
  xml::Markup(element)
      .Read("defaultState", out.defaultState)
      .Read("outputState", out.outputState)
      .Read("pulseDuration", out.pulseDuration);
}

void ReadBlock(xmlNode* element, CTimeBlock& out) {
  xml::Markup(element).Read("dayOfWeek", out.dayOfWeek).Inside("TimeRange", [&](xml::Cursor range) {
    range.Read("beginTime", out.beginTime).Read("endTime", out.endTime);
  });
}

/// Every child takes a place in the list; one that is no TimeBlock as a block without day or times.
void ReadBlocks(xmlNode* list, std::vector<CTimeBlock>& out) {
  for (xmlNode* child = xmlFirstElementChild(list); child != nullptr;
       child = xmlNextElementSibling(child)) {
    CTimeBlock& block = out.emplace_back();
    if (xml::Is(child, "TimeBlock")) ReadBlock(child, block);
  }
}

void ReadSchedule(xmlNode* element, CScheduleNode& out) {
  xml::Markup(element)
      .Read("TimeBlockList", out.timeBlockList, ReadBlocks)
      .Read("HolidayBlockList", out.holidayBlockList, ReadBlocks);
}

void ReadPort(xmlNode* element, CIOOutputPortNode& out) {
  xml::Markup(element)
      .Read("id", out.id)
      .Read("name", out.name)
      .Read("IOUseType", out.ioUseType)
      .Read("normalStatus", out.normalStatus)
      .Read("enabled", out.enabled)
      .Read("IOType", out.ioType)
      .Read("IODescriptor", out.ioDescriptor, ReadDescriptor)
      .Read("PowerOnState", out.powerOnState, ReadPowerOnState)
      .Read("Schedule", out.schedule, ReadSchedule);
}

}  // namespace

void CIODescriptorNode::Parse(const std::string& text) {
  xml::ReadMarkup(text, "IODescriptor", [&](xmlNode* root) { ReadDescriptor(root, *this); });
}

void CPowerOnStateNode::Parse(const std::string& text) {
  xml::ReadMarkup(text, "PowerOnState", [&](xmlNode* root) { ReadPowerOnState(root, *this); });
}

void CTimeBlock::Parse(const std::string& text) {
  xml::ReadMarkup(text, "TimeBlock", [&](xmlNode* root) { ReadBlock(root, *this); });
}

void CScheduleNode::Parse(const std::string& text) {
  xml::ReadMarkup(text, "Schedule", [&](xmlNode* root) { ReadSchedule(root, *this); });
}

void CIOOutputPortNode::Parse(const std::string& text) {
  xml::ReadMarkup(text, "IOOutputPort", [&](xmlNode* root) { ReadPort(root, *this); });
}

void CIOOutputPorts::Parse(const std::string& text) {
  xml::ReadMarkup(text, "IOOutputPortList",
                  [&](xmlNode* root) { xml::Markup(root).Each("IOOutputPort", ports, ReadPort); });
}

}  // namespace Orvane
