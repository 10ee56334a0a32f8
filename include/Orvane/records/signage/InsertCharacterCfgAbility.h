#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Elements.h"
#include "Orvane/records/signage/WindowContent.h"

namespace Orvane {

/// The lengths that a message's name and text may have.
struct ORVANE_API InsertMessage {
  explicit InsertMessage(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  MinMaxElement msgName;
  MinMaxElement content;
};

/// The messages that can be inserted.
struct ORVANE_API InsertMessageList {
  explicit InsertMessageList(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  std::vector<InsertMessage> insertMessages;
};

/// The messages that can be laid over what a terminal plays, and how they can look.
struct ORVANE_API InsertCharacter {
  explicit InsertCharacter(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  InsertMessageList insertMessageList;
  OptElement<std::string> msgPos;
  Position position;
  CharactersEffect charactersEffect;
  AttrElement<int> insertMessageListSize{"size"};
};

/// What a terminal accepts for inserted messages.
struct ORVANE_API InsertCharacterCfgAbility {
  explicit InsertCharacterCfgAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  void Parse(xmlNode* element);

  static bool GetInsertCharacterCfgAbility(InsertCharacterCfgAbility& out, unsigned int& error,
                                           int userId);

  bool present = false;
  InsertCharacter insertCharacter;
};

}  // namespace Orvane
