#pragma once

// The direct control of terminals. Here a nested record never makes its holder present.

#include <string>

#include "Orvane/core/Elements.h"
#include "Orvane/records/signage/WindowContent.h"

namespace Orvane {

/// Holds nothing: the play modes are listed in `MaterialInfo` and `ProgramInfo`.
struct ORVANE_API PlayMode {
  explicit PlayMode(xmlNode* /*ignored*/ = nullptr) {}
  void Parse(xmlNode* /*ignored*/) {}

  bool present = false;
};

/// How an inserted material can be played.
struct ORVANE_API MaterialInfo {
  explicit MaterialInfo(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  int materialNo = 0;
  OptElement<std::string> playMode;
  MinMaxElement countNum;
  MinMaxElement playDuration;
  ValueElement<std::string> playEndTime;
};

/// How an inserted program can be played.
struct ORVANE_API ProgramInfo {
  explicit ProgramInfo(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  int programNo = 0;
  OptElement<std::string> playMode;
  MinMaxElement countNum;
  MinMaxElement playDuration;
  ValueElement<std::string> playEndTime;
};

/// Where on the screen an insertion stands.
struct ORVANE_API ControlPosition {
  explicit ControlPosition(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  int positionX = 0;
  int positionY = 0;
  int height = 0;
  int width = 0;
};

/// The effects that an insertion can have.
struct ORVANE_API InsertEffect {
  explicit InsertEffect(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  CharactersEffect charactersEffect;
  MinMaxElement pageTime;
  MinMaxElement scrollSpeed;
};

/// What can be inserted into what a terminal plays.
struct ORVANE_API InsertInfo {
  explicit InsertInfo(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  OptElement<std::string> insertType;
  MaterialInfo materialInfo;
  ProgramInfo programInfo;
  OptElement<std::string> coordinateType;
  ControlPosition position;
  InsertEffect insertEffect;
};

/// The plans that can be switched on and off.
struct ORVANE_API PlanCtrlParam {
  explicit PlanCtrlParam(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  OptElement<std::string> planType;
  bool enabled = false;
};

/// The first of the terminals that a command goes to.
struct ORVANE_API TerminalNoList {
  explicit TerminalNoList(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  int terminalNo = 0;
};

/// The first of the groups that a command goes to.
struct ORVANE_API GroupNoList {
  explicit GroupNoList(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  int groupNo = 0;
};

/// The commands that a server can give its terminals.
struct ORVANE_API ControlParam {
  explicit ControlParam(xmlNode* element = nullptr) { Parse(element); }
  void Parse(const std::string& text);
  void Parse(xmlNode* element);

  static bool GetWinControlCapAbility(ControlParam& out, unsigned int& error, int userId);

  bool present = false;
  OptElement<std::string> operateType;
  InsertInfo insertInfo;
  PlanCtrlParam planCtrlParam;
  OptElement<std::string> targetType;
  TerminalNoList terminalNoList;
  GroupNoList groupNoList;
};

}  // namespace Orvane
