#pragma once

// The settings of terminals, singly or in batches. The client fetches these documents itself.
// A list whose first number is empty is not present, whatever its size.

#include <string>

#include "Orvane/core/Elements.h"

namespace Orvane::batchterminalset {

/// The lengths that a terminal's password may have.
struct ORVANE_API TerminalPassword {
  explicit TerminalPassword(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  MinMaxElement oldPwd;
  MinMaxElement newPwd;
};

/// A terminal's protection against heat.
struct ORVANE_API TemperatureCfgAbility {
  explicit TemperatureCfgAbility(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  OptElement<bool> enabled;
  MinMaxElement securityValue;
  MinMaxElement protectValue;
};

/// The schedule that a terminal plays when it has no other.
struct ORVANE_API DefaultScheduleAbility {
  explicit DefaultScheduleAbility(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  ValueElement<int> scheduleId;
  ValueElement<std::string> scheduleName;
  OptElement<std::string> enable;
};

/// The size of a list of terminals, and its first number.
struct ORVANE_API TerminalNoList {
  explicit TerminalNoList(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  AttrElement<int> size{"size"};
  ValueElement<int> terminalNo;
};

/// The size of a list of terminal groups, and its first number.
struct ORVANE_API GroupNoList {
  explicit GroupNoList(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  AttrElement<int> size{"size"};
  ValueElement<int> terminalGroupNo;
};

/// The size of a list of organisations, and its first number.
struct ORVANE_API OrgNoList {
  explicit OrgNoList(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  AttrElement<int> size{"size"};
  ValueElement<int> orgNo;
};

/// The settings of a terminal's player.
struct ORVANE_API PlayerParamAbility {
  explicit PlayerParamAbility(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  MinMaxElement volume;
};

/// The settings of a terminal's screen.
struct ORVANE_API ScreenParamAbility {
  explicit ScreenParamAbility(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  OptElement<std::string> autoLightEnable;
  OptElement<int> lightMode;
  MinMaxElement backLightLevel;
  ValueElement<bool> bootLogoEnabled;
};

/// The settings that many terminals can be given at once.
struct ORVANE_API BatchTerminalAbilitys {
  explicit BatchTerminalAbilitys(xmlNode* element = nullptr) { Parse(element); }
  void Parse(const std::string& text);
  void Parse(xmlNode* element);

  bool present = false;
  OptElement<std::string> cfgType;
  MinMaxElement volume;
  OptElement<std::string> autoLightEnable;
  OptElement<int> lightMode;
  MinMaxElement backLightLevel;
  ValueElement<bool> bootLogoEnabled;
  DefaultScheduleAbility defaultSchedule;
  TerminalPassword passwordCfg;
  TemperatureCfgAbility temperatureCfg;
  OptElement<std::string> targetType;
  TerminalNoList terminalNoList;
  GroupNoList terminalGroupNoList;
  OrgNoList orgNoList;
};

/// The settings of a single terminal.
struct ORVANE_API TerminalConfigAbility {
  explicit TerminalConfigAbility(xmlNode* element = nullptr) { Parse(element); }
  void Parse(const std::string& text);
  void Parse(xmlNode* element);

  bool present = false;
  PlayerParamAbility playerParam;
  ScreenParamAbility screenParam;
  DefaultScheduleAbility defaultSchedule;
  TerminalPassword passwordCfg;
  TemperatureCfgAbility temperatureCfg;
};

}  // namespace Orvane::batchterminalset
