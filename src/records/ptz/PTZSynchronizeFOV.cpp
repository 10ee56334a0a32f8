#include "Orvane/records/ptz/PTZSynchronizeFOV.h"

#include "core/XmlReader.h"

namespace Orvane {

namespace {

// Unlike that of every other reader, the first complaint spells "Parse" with a capital.
constexpr xml::Complaints kComplaints{
    .malformed = "Cann't Parse the XML, The error is at line[%d], the error message is [%s].",
    .rootless =
        "Cann't get root element from the XML, The error is at line[%d], the error message is "
        "[%s].",
    .mismatched = "The root element is mismatched with the XML."};

}  // namespace

void PTZSynchronizeFOV::Parse(const std::string& text) {
  xml::ReadDocument(
      text, "PTZChanelCap",
      [&](xmlNode* root) {
        xml::Children(root).Read("isSupportOnepushSynchronizeFOV", isSupportOnepushSynchronizeFOV,
                                 xml::kExists);
      },
      kComplaints);
}

}  // namespace Orvane
