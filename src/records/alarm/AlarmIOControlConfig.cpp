#include "Orvane/records/alarm/AlarmIOControlConfig.h"

#include "core/XmlReader.h"
#include "core/XmlWriter.h"

namespace Orvane {

void AlarmIOControlConfig::Parse(const std::string& text) {
  xml::ReadDocument(text, "SubscribeEventResponse",
                    [&](xmlNode* root) { xml::Children(root).Read("statusString", outputState); });
}

std::string AlarmIOControlConfig::StructToXML(AlarmIOControlConfig config) {
  return xml::Lines(xml::kLf)
      .Open("IOPortData", GetVersion())
      .Leaf("outputState", std::move(config.outputState))
      .Finish();
}

std::string AlarmIOControlConfig::GetVersion() { return xml::VersionThenSpacedNamespace(); }

}  // namespace Orvane
