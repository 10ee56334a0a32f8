#pragma once

#include <map>
#include <string>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// What a user may do with the unmasked stream of one video channel.
struct ORVANE_API VideoChannelPermission {
  bool operator==(const VideoChannelPermission&) const = default;

  bool manageMosaicRestoreStream = false;
  bool storageMosaicRestoreStream = false;
  bool exportMosaicRestoreStream = false;
  bool playBackMosaicRestoreStream = false;
};

/// The permissions of one user, channel by channel.
struct ORVANE_API UserRemotePermission {
  explicit UserRemotePermission(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  void Parse(xmlNode* element);

  /// `id` is the user's number, as `AllUserInfo` gives it.
  static bool GetUserRemotePermissionAbility(UserRemotePermission& out, unsigned int& error,
                                             int userId, int id, const std::string& /*ignored*/);

  bool present = false;
  std::map<int, VideoChannelPermission> videoChannelPermissionList;  ///< By channel.
};

/// The permissions that a user of a publishing server can be granted.
struct ORVANE_API PublishServerUser {
  explicit PublishServerUser(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  void Parse(xmlNode* element);

  static bool GetPublishServerUserAbility(PublishServerUser& out, unsigned int& error, int userId,
                                          const std::string& /*ignored*/);

  bool present = false;
  OptElement<std::string> options;  ///< Never read from a document.
  bool materialReview = false;
  bool programReview = false;
  bool uploadMaterial = false;
  bool addProgram = false;
  bool addSchedule = false;
  bool programPlay = false;
  bool terminalMgr = false;
  bool shopSmart = false;
  bool materialReplace = false;
  bool scheduleRelease = false;
  bool scheduleReview = false;
  bool addTerminal = false;
  bool terminalDispatch = false;
  bool addUser = false;
  bool addOrg = false;
  bool logMgr = false;
  bool dataUpdate = false;
  bool insertMessage = false;
  bool MgrTerminal = false;  ///< True as soon as it is listed, whatever it holds.
};

}  // namespace Orvane
