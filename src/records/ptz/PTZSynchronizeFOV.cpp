#include "Orvane/records/ptz/PTZSynchronizeFOV.h"

#include "core/XmlDocument.h"
#include "core/XmlReader.h"

namespace Orvane {

void PTZSynchronizeFOV::Parse(const std::string& text) {
  const auto read = [&](xmlNode* root) {
    xml::Children(root).Read("isSupportOnepushSynchronizeFOV", isSupportOnepushSynchronizeFOV,
                             xml::kExists);
  };
  if (text.empty() || xml::ReadSilently(text, "PTZChanelCap", read)) return;

  // Unlike that of every other reader, this complaint spells "Parse" with a capital.
  const xml::Parsed parsed = xml::Parse(text);
  LogError(parsed.document
               ? "The root element is mismatched with the XML."
               : FormatString(
                     "Cann't Parse the XML, The error is at line[%d], the error message is [%s].",
                     parsed.errorLine, parsed.errorMessage.c_str()));
}

}  // namespace Orvane
