#include "Orvane/records/signage/IPCLinkLimits.h"

#include "core/XmlReader.h"
#include "records/signage/SizedLists.h"

namespace Orvane::ipclinkcap {

void TerminalNoList::Parse(xmlNode* element) {
  signage::ReadNumberList(element, "terminalNo", terminalNo, *this);
}

void GroupNoList::Parse(xmlNode* element) {
  signage::ReadNumberList(element, "groupNo", groupNo, *this);
}

void TerminalGroupNoList::Parse(xmlNode* element) {
  signage::ReadNumberList(element, "terminalGroupNo", terminalGroupNo, *this);
}

void IPCLimit::Parse(xmlNode* element) {
  if (element == nullptr || element->children == nullptr) return;
  bool hasType = false;
  bool hasNumber = false;
  xml::Children(element)
      .Read("IPCType", IPCType)
      .NoteFound(hasType)
      .Read("maxNum", maxNum)
      .NoteFound(hasNumber);
  present = hasType && hasNumber;
}

void IPCLimitList::Parse(xmlNode* element) {
  if (element == nullptr) return;
  IPCLimit.clear();
  xml::Children(element, present).VisitEach("IPCLimit", [&](xmlNode* limit) {
    return IPCLimit.emplace_back(limit).present;
  });
}

void TerminalOthers::Parse(xmlNode* element) {
  xml::Children(element, present).Read("IPCLimitList", IPCLimitList);
}

}  // namespace Orvane::ipclinkcap
