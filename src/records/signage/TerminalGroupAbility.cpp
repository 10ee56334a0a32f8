#include "Orvane/records/signage/TerminalGroupAbility.h"

#include "core/XmlReader.h"
#include "records/signage/FetchOptions.h"

namespace Orvane {

void TerminalGroupAbility::Parse(const std::string& text) {
  xml::ReadDocument(text, "TerminalGroups", [&](xmlNode* root) { Parse(root->children); });
}

void TerminalGroupAbility::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("groupName", groupName).Read("TerminalNoList", terminalNoList);
}

bool TerminalGroupAbility::GetTerminalGroupAbility(TerminalGroupAbility& out, unsigned int& error,
                                                   int userId) {
  return request::Fetch(
      out, error, userId,
      request::Line("GET /KORVA/Publish/TerminalMgr/terminalGroups/1/capabilities\r\n"),
      signage::FetchOptions("CCapabilityApp::TerminalGroupAbility::GetTerminalGroupAbility"));
}

}  // namespace Orvane
