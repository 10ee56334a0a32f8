#include "Orvane/records/signage/InsertCharacterCfgAbility.h"

#include "core/XmlReader.h"
#include "records/signage/FetchOptions.h"

namespace Orvane {

void InsertMessage::Parse(xmlNode* element) {
  xml::Children(element, present).Read("msgName", msgName).Read("content", content);
}

void InsertMessageList::Parse(xmlNode* element) {
  xml::Children(element, present).Each("InsertMessage", insertMessages);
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
