#include "Orvane/records/signage/TerminalAbility.h"

#include "core/XmlReader.h"
#include "records/signage/FetchOptions.h"

namespace Orvane {

void PushModeInfo::Parse(xmlNode* element) {
  xml::Children(element, present).Read("characteristicCode", characteristicCode);
}

void TerminalAddress::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("addressingFormatType", addressingFormatType)
      .Read("hostName", hostName)
      .Read("IpAddress", IpAddress);
}

void PullModeInfo::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("TerminalAddress", terminalAddress)
      .Read("portNo", portNo)
      .Read("userName", userName)
      .Read("passWord", passWord);
}

void IPCAddress::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("addressingFormatType", addressingFormatType)
      .Read("IpAddress", ipAddress);
}

void IPC::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("IPCType", IPCType)
      .Read("IPCAddress", ipcAddress)
      .Read("portNo", portNo)
      .Read("userName", userName)
      .Read("passWord", passWord);
}

void IPCList::Parse(xmlNode* element) { xml::Children(element, present).Read("IPC", ipc); }

void TerminalAbility::Parse(const std::string& text) {
  xml::ReadDocument(text, "Terminals", [&](xmlNode* root) { Parse(root); });
}

void TerminalAbility::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("terminalName", terminalName)
      .Read("terminalRemarks", terminalRemarks)
      .Read("registerType", registerType)
      .Read("PushModeInfo", pushModeInfo)
      .Read("PullModeInfo", pullModeInfo)
      .Read("IPCList", ipcListSize, xml::kKeepCursor)
      .Read("IPCList", ipcList)
      .Read("installType", installType);
}

bool TerminalAbility::GetTerminalAbility(TerminalAbility& out, unsigned int& error, int userId,
                                         int terminalNo) {
  return request::Fetch(
      out, error, userId,
      request::Line("GET /KORVA/Publish/TerminalMgr/terminals/{}/capabilities\r\n", terminalNo),
      signage::FetchOptions("CCapabilityApp::TerminalAbility::GetTerminalAbility"));
}

}  // namespace Orvane
