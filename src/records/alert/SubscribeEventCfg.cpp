#include "Orvane/records/alert/SubscribeEventCfg.h"

#include "core/XmlReader.h"
#include "core/XmlWriter.h"

namespace Orvane {

void SubscribeEventCfg::Parse(const std::string& text) {
  xml::ReadDocument(text, "SubscribeEventResponse", [&](xmlNode* root) {
    const xmlNode* failed = xml::Children(root).Read("id", id).Take("FailedEventList");
    if (failed != nullptr && failed->children != nullptr) failedEventList = true;
  });
}

std::string SubscribeEventCfg::StructToXML(SubscribeEventCfg cfg) {
  return xml::Lines(xml::kLf)
      .Open("SubscribeEvent", GetVersion())
      .Leaf("channelMode", cfg.channelMode)
      .Leaf("eventMode", cfg.eventMode)
      .Finish();
}

std::string SubscribeEventCfg::GetVersion() { return xml::VersionThenSpacedNamespace(); }

}  // namespace Orvane
