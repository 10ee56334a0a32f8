#pragma once

#include <string>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// The state of one door lock; present only when the state itself was given.
struct ORVANE_API LockStatusNode {
  explicit LockStatusNode(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  unsigned int lockID = 0;
  std::string lockStatus;
};

/// The door locks of an intercom, of which only the first is kept.
struct ORVANE_API LockStatusList {
  explicit LockStatusList(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  LockStatusNode node;
};

/// The working state of an intercom.
struct ORVANE_API IntercomDeviceWorkStatus {
  explicit IntercomDeviceWorkStatus(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool GetIntercomDeviceWorkStatus(IntercomDeviceWorkStatus& out, unsigned int& error,
                                          int userId, int /*unused*/);

  bool present = false;
  LockStatusList lockStatusList;
};

/// The numbers that a door lock may have.
struct ORVANE_API LockStatusNodeAbility {
  explicit LockStatusNodeAbility(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement lockID;
};

/// What an intercom can report on its door locks.
struct ORVANE_API LockStatusListAbility {
  explicit LockStatusListAbility(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  LockStatusNodeAbility node;
};

/// What the working state of an intercom can hold.
struct ORVANE_API IntercomDeviceWorkStatusAbility {
  explicit IntercomDeviceWorkStatusAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool GetIntercomDeviceWorkStatusAbility(IntercomDeviceWorkStatusAbility& out,
                                                 unsigned int& error, int userId, int /*unused*/);

  bool present = false;
  LockStatusListAbility lockStatusList;
};

}  // namespace Orvane
