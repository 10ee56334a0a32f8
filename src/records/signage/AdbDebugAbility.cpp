#include "Orvane/records/signage/AdbDebugAbility.h"

#include "core/XmlReader.h"
#include "records/signage/FetchOptions.h"

namespace Orvane {

void AdbDebugAbility::Parse(const std::string& text) {
  xml::ReadDocument(text, xml::kAnyRoot, [&](xmlNode* root) { Parse(root); });
}

void AdbDebugAbility::Parse(xmlNode* element) {
  xml::Children(element, present).Read("enable", enable).Read("secretKey", secretKey);
}

bool AdbDebugAbility::GetAdbDebugAbility(AdbDebugAbility& out, unsigned int& error, int userId) {
  // The blank before the line end is part of the line that servers know.
  return request::Fetch(
      out, error, userId,
      request::Line("GET /KORVA/Publish/TerminalMgr/terminals/adbDebug/1/capabilities \r\n"),
      signage::FetchOptions("CCapabilityApp::GetAdbDebugAbility"));
}

}  // namespace Orvane
