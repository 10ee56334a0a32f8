#include "Orvane/records/signage/InsertCharacterCfgAbility.h"

#include "core/XmlReader.h"
#include "records/signage/FetchOptions.h"

namespace Orvane {

void InsertMessage::Parse(xmlNode* element) {
  xml::Children(element, present).Read("msgName", msgName).Read("content", content);
}

void InsertMessageList::Parse(xmlNode* element) {
  if (element == nullptr) return;
  xml::Children(element).Each("InsertMessage", insertMessages);
  // Also after an element without children: the list is present by what it holds.
  present |= !insertMessages.empty();
}

void InsertCharacter::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("InsertMessageList", insertMessageListSize, xml::kKeepCursor)
      .Read("InsertMessageList", insertMessageList)
      .Read("msgPos", msgPos)
      .Read("Position", position)
      .Read("CharactersEffect", charactersEffect);
}

void InsertCharacterCfgAbility::Parse(const std::string& text) {
  xml::ReadDocument(text, "InsertCharacterCfg", [&](xmlNode* root) { Parse(root); });
}

void InsertCharacterCfgAbility::Parse(xmlNode* element) {
  xml::Children(element, present).Read("InsertCharacter", insertCharacter);
}

bool InsertCharacterCfgAbility::GetInsertCharacterCfgAbility(InsertCharacterCfgAbility& out,
                                                             unsigned int& error, int userId) {
  return request::Fetch(
      out, error, userId,
      request::Line("GET /KORVA/Publish/TerminalMgr/insertCharacterCfg/capabilities"),
      signage::FetchOptions("CCapabilityApp::GetInsertCharacterCfgAbility"));
}

}  // namespace Orvane
