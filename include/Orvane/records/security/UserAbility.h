#pragma once

#include <string>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// The rights that can be given channel by channel.
struct ORVANE_API VideoChanPermission {
  explicit VideoChanPermission(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> preview;
  OptElement<std::string> playback;
  OptElement<std::string> record;
  OptElement<std::string> backup;
  OptElement<std::string> ptzControl;
};

/// The rights that an account can have through one way of access.
struct ORVANE_API AccessPermission {
  explicit AccessPermission(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> permissionType;
  VideoChanPermission videoChanPermission;
};

/// Rights at the device itself.
struct ORVANE_API LocalPermission : AccessPermission {
  using AccessPermission::AccessPermission;
};

/// Rights over the network.
struct ORVANE_API RemotePermission : AccessPermission {
  using AccessPermission::AccessPermission;
};

/// The kinds of address that an account can be bound to.
struct ORVANE_API UserNet {
  explicit UserNet(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  bool ipv4Address = false;
  bool ipv6Address = false;
  bool macAddress = false;
};

/// The rights to arm, disarm and bypass; each is true when listed, whatever the text.
struct ORVANE_API AlarmPermission {
  explicit AlarmPermission(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  bool alarmOn = false;
  bool alarmOff = false;
  bool alarmBypass = false;
};

/// The accounts of an alarm host and their rights.
struct ORVANE_API AlarmhostPermission {
  explicit AlarmhostPermission(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement netUserNo;
  OptElement<std::string> userPriority;
  OptElement<std::string> adminPermissionType;
  OptElement<std::string> managerPermissionType;
  OptElement<std::string> operaterPermissionType;  ///< Devices spell it so.
};

/// The rights that a new account of some role starts with.
struct ORVANE_API RolePermission {
  explicit RolePermission(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  LocalPermission localPermission;
  RemotePermission remotePermission;
};

/// The rights that a viewer starts with.
struct ORVANE_API ViewerDefaultPermission : RolePermission {
  using RolePermission::RolePermission;
};

/// The rights that an operator starts with.
struct ORVANE_API OperatorDefaultPermission : RolePermission {
  using RolePermission::RolePermission;
};

/// The rights to a video wall.
struct ORVANE_API VideoWallPermission {
  explicit VideoWallPermission(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  RemotePermission remotePermission;
};

/// The accounts that a device can hold, and the rights that they can have.
struct ORVANE_API UserAbility {
  explicit UserAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  /// `part` names the element asked for, and may go on with its attributes; an empty text asks for
  /// all. Anything else fails with `kErrorInvalidArgument`.
  static bool GetUserAbility(UserAbility& out, unsigned int& error, int userId,
                             const std::string& part);

  bool present = false;
  unsigned int userNum = 0;
  OptElement<std::string> userPriority;
  MinMaxElement userNameLength;
  MinMaxElement userPasswordLength;
  LocalPermission localPermission;
  RemotePermission remotePermission;
  UserNet userNet;
  AlarmPermission alarmPermission;
  AlarmhostPermission alarmhostPermission;
  ViewerDefaultPermission viewerDefaultPermission;
  OperatorDefaultPermission operatorDefaultPermission;
  VideoWallPermission videoWallPermission;
};

}  // namespace Orvane
