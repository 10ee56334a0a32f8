#include "Orvane/records/security/UserAbility.h"

#include "core/AbilityQuery.h"
#include "core/Request.h"
#include "core/XmlReader.h"

namespace Orvane {

void VideoChanPermission::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("preview", preview)
      .Read("playback", playback)
      .Read("record", record)
      .Read("backup", backup)
      .Read("PTZControl", ptzControl);
}

void AccessPermission::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("permissionType", permissionType)
      .Read("videoChanPermission", videoChanPermission);
}

void UserNet::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("IPV4Address", ipv4Address, xml::kTrueSets)
      .Read("IPV6Address", ipv6Address, xml::kTrueSets)
      .Read("MACAddress", macAddress, xml::kTrueSets);
}

void AlarmPermission::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("alarmOn", alarmOn, xml::kExists)
      .Read("alarmOff", alarmOff, xml::kExists)
      .Read("alarmBypass", alarmBypass, xml::kExists);
}

void AlarmhostPermission::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("netUserNo", netUserNo)
      .Read("userPriority", userPriority)
      .Read("AdminPermissionType", adminPermissionType)
      .Read("ManagerPermissionType", managerPermissionType)
      .Read("OperaterPermissionType", operaterPermissionType);
}

void RolePermission::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("LocalPermission", localPermission)
      .Read("RemotePermission", remotePermission);
}

void VideoWallPermission::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("RemotePermission", remotePermission);
}

void UserAbility::Parse(const std::string& text) {
  xml::ReadDocument(text, "UserAbility", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("userNum", userNum)
        .Read("userPriority", userPriority)
        .Read("userNameLength", userNameLength)
        .Read("userPasswordLength", userPasswordLength)
        .Read("LocalPermission", localPermission)
        .Read("RemotePermission", remotePermission)
        .Read("UserNet", userNet)
        .Read("AlarmPermission", alarmPermission)
        .Read("AlarmhostPermission", alarmhostPermission)
        .Read("ViewerDefaultPermission", viewerDefaultPermission)
        .Read("OperatorDefaultPermission", operatorDefaultPermission)
        .Read("VideoWallPermission", videoWallPermission);
  });
}

bool UserAbility::GetUserAbility(UserAbility& out, unsigned int& error, int userId,
                                 const std::string& part) {
  return request::Fetch(out, error, userId, request::AbilityElement(12, "UserAbility", part),
                        {.buffer = {.step = 8192, .limit = 81920},
                         .errors = request::kExtendedErrors,
                         .atLimit = request::DebugAndLog("CCapabilityApp::GetUserAbility")});
}

}  // namespace Orvane
