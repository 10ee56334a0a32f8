#include "Orvane/records/alarm/CIOInputPorts.h"

#include "core/XmlReader.h"

namespace Orvane {
namespace {

void ReadCombination(xmlNode* element, CCombinationAlarm& out) {
  xml::Markup(element)
      .Read("channel", out.channel)
      .EachIn("EventTypeList", "eventType", out.eventTypeList);
}

void ReadPort(xmlNode* element, CIOInputPortNode& out) {
  xml::Markup(element)
      .Read("id", out.id)
      .Read("enabled", out.enabled)
      .Read("triggering", out.triggering)
      .Read("name", out.name)
      .Read("IOUseType", out.ioUseType)
      .Read("inputType", out.inputType)
      .Read("CombinationAlarm", out.combinationAlarm, ReadCombination);
}

}  // namespace

void CCombinationAlarm::Parse(const std::string& text) {
  xml::ReadMarkup(text, "CombinationAlarm", [&](xmlNode* root) { ReadCombination(root, *this); });
}

void CIOInputPortNode::Parse(const std::string& text) {
  xml::ReadMarkup(text, "IOInputPort", [&](xmlNode* root) { ReadPort(root, *this); });
}

void CIOInputPorts::Parse(const std::string& text) {
  xml::ReadMarkup(text, "IOInputPortList",
                  [&](xmlNode* root) { xml::Markup(root).Each("IOInputPort", ports, ReadPort); });
}

}  // namespace Orvane
