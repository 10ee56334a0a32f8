#include "Orvane/records/signage/UserPermissions.h"

#include "core/XmlReader.h"
#include "records/signage/FetchOptions.h"

namespace Orvane {
namespace {

void ReadChannel(xmlNode* element, std::map<int, VideoChannelPermission>& out) {
  int id = 0;
  VideoChannelPermission permission;
  xml::Children(element)
      .Read("id", id)
      .Read("manageMosaicRestoreStream", permission.manageMosaicRestoreStream)
      .Read("storageMosaicRestoreStream", permission.storageMosaicRestoreStream)
      .Read("exportMosaicRestoreStream", permission.exportMosaicRestoreStream)
      .Read("playBackMosaicRestoreStream", permission.playBackMosaicRestoreStream);
  out[id] = permission;
}

}  // namespace

void UserRemotePermission::Parse(const std::string& text) {
  xml::ReadDocument(text, "remotePermission", [&](xmlNode* root) { Parse(root); });
}

void UserRemotePermission::Parse(xmlNode* element) {
  xmlNode* list = xml::Children(element).Take("videoChannelPermissionList");
  xml::Children(list, present).VisitEach("videoChannelPermission", [&](xmlNode* channel) {
    ReadChannel(channel, videoChannelPermissionList);
    return true;
  });
}

bool UserRemotePermission::GetUserRemotePermissionAbility(UserRemotePermission& out,
                                                          unsigned int& error, int userId, int id,
                                                          const std::string& /*ignored*/) {
  return request::Fetch(
      out, error, userId,
      request::Line("GET /KORVA/Security/UserPermission/{}/remotePermission\r\n", id),
      signage::FetchOptions(
          "CCapabilityApp::UserRemotePermission::GetUserRemotePermissionAbility"));
}

void PublishServerUser::Parse(const std::string& text) {
  xml::ReadDocument(text, "remotePermission", [&](xmlNode* root) { Parse(root); });
}

void PublishServerUser::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("materialReview", materialReview)
      .Read("programReview", programReview)
      .Read("uploadMaterial", uploadMaterial)
      .Read("addProgram", addProgram)
      .Read("addSchedule", addSchedule)
      .Read("programPlay", programPlay)
      .Read("terminalMgr", terminalMgr)
      .Read("shopSmart", shopSmart)
      .Read("materialReplace", materialReplace)
      .Read("scheduleRelease", scheduleRelease)
      .Read("scheduleReview", scheduleReview)
      .Read("addTerminal", addTerminal)
      .Read("terminalDispatch", terminalDispatch)
      .Read("addUser", addUser)
      .Read("addOrg", addOrg)
      .Read("logMgr", logMgr)
      .Read("dataUpdate", dataUpdate)
      .Read("insertMessage", insertMessage)
      .Read("MgrTerminal", MgrTerminal, xml::kExists);
}

bool PublishServerUser::GetPublishServerUserAbility(PublishServerUser& out, unsigned int& error,
                                                    int userId, const std::string& /*ignored*/) {
  return request::Fetch(
      out, error, userId,
      request::Line("GET /KORVA/Security/UserPermission/1/remotePermission/capabilities\r\n"),
      signage::FetchOptions("CCapabilityApp::GetPublishServerUserAbility"));
}

}  // namespace Orvane
