#include "Orvane/records/alarm/RemoteControlAbility.h"

#include "core/Request.h"
#include "core/XmlReader.h"
#include "core/XmlWriter.h"

namespace Orvane {

void TeleControl::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("alarm", alarm, xml::kTrueSets)
      .Read("study", study, xml::kTrueSets);
}

void RemoteControlAbility::Parse(const std::string& text) {
  xml::ReadDocument(text, "RemoteControlAbility", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("channelNO", channelNO)
        .Read("TeleControl", teleControl);
  });
}

bool RemoteControlAbility::GetRemoteControlAbility(RemoteControlAbility& out, unsigned int& error,
                                                   int userId, unsigned int channel) {
  const std::string query = xml::Lines(xml::kOneLine)
                                .Open("RemoteControlAbility", xml::kVersion)
                                .Leaf("channelNO", channel)
                                .Finish();
  return request::Fetch(
      out, error, userId, request::Ability(17, query),
      {.buffer = {.step = 8192, .limit = 819200},
       .errors = request::kExtendedErrors,
       .atLimit = request::DebugAndLog("CCapabilityApp::GetRemoteControlAbility")});
}

}  // namespace Orvane
