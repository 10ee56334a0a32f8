#include <map>
#include <utility>

#include "Orvane/records/signage/DeviceCapability.h"
#include "Orvane/records/signage/IrsSecurityCap.h"
#include "Orvane/records/signage/Organization.h"
#include "Orvane/records/signage/PlaySchedule.h"
#include "Orvane/records/signage/PublishServerCap.h"
#include "Orvane/records/signage/SecurityAbility.h"
#include "Orvane/records/signage/TerminalGroupAbility.h"
#include "Orvane/records/signage/User.h"
#include "Orvane/records/signage/UserPermissions.h"
#include "Orvane/records/signage/UserRoleCap.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

template <class Cap>
using Flags = std::vector<std::pair<std::string, bool Cap::*>>;

/// Reads, for each flag, a document that lists all of them in order and where only that one is set.
template <class Cap>
void ExpectEachFlagIsRead(const std::string& root, const Flags<Cap>& flags) {
  for (const auto& chosen : flags) {
    std::string text = "<" + root + ">";
    for (const auto& [name, flag] : flags) {
      text += "<" + name + (flag == chosen.second ? ">true</" : ">false</") + name + ">";
    }
    const Cap cap(text + "</" + root + ">");
    for (const auto& [name, flag] : flags) EXPECT_EQ(cap.*flag, flag == chosen.second) << name;
  }
}

constexpr char kPublishServerCap[] = R"(<PublishServerCap>
  <maxStaticMaterialNum>11</maxStaticMaterialNum>
  <maxDynamicMaterialNum>12</maxDynamicMaterialNum>
  <maxProgramNum>13</maxProgramNum>
  <maxScheduleNum>14</maxScheduleNum>
  <maxTerminalNum>15</maxTerminalNum>
  <maxTerminalGroupNum>16</maxTerminalGroupNum>
  <maxSchedulePlanNum>17</maxSchedulePlanNum>
  <maxOrgNum>18</maxOrgNum>
  <maxPackLength>19</maxPackLength>
</PublishServerCap>)";

TEST(PublishServerCap, IsRead) {
  const PublishServerCap cap(kPublishServerCap);

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(cap.maxStaticMaterialNum, 11);
  EXPECT_EQ(cap.maxDynamicMaterialNum, 12);
  EXPECT_EQ(cap.maxProgramNum, 13);
  EXPECT_EQ(cap.maxScheduleNum, 14);
  EXPECT_EQ(cap.maxTerminalNum, 15);
  EXPECT_EQ(cap.maxTerminalGroupNum, 16);
  EXPECT_EQ(cap.maxSchedulePlanNum, 17);
  EXPECT_EQ(cap.maxOrgNum, 18);
  EXPECT_EQ(cap.maxPackLength, 19);
  SurvivesDamage<PublishServerCap>(kPublishServerCap);
}

TEST(PublishServerCap, ReadsEachFeature) {
  using Cap = PublishServerCap;
  const Flags<Cap> features = {
      {"isSupportMaterialMgr", &Cap::isSupportMaterialMgr},
      {"isSupportProgramMgr", &Cap::isSupportProgramMgr},
      {"isSupportScheduleMgr", &Cap::isSupportScheduleMgr},
      {"isSupportTerminalMgr", &Cap::isSupportTerminalMgr},
      {"isSupportSwitchPlan", &Cap::isSupportSwitchPlan},
      {"isSupportVolumePlan", &Cap::isSupportVolumePlan},
      {"isSupportServerAddr", &Cap::isSupportServerAddr},
      {"isSupportBusinessIntelligence", &Cap::isSupportBusinessIntelligence},
      {"isSupportTerminalPreview", &Cap::isSupportTerminalPreview},
      {"isSupportTemplateMgr", &Cap::isSupportTemplateMgr},
      {"isSupportGerDataTrans", &Cap::isSupportGerDataTrans},
      {"isSupportThridPartyFile", &Cap::isSupportThridPartyFile},
      {"isSupportXmlUserMgr", &Cap::isSupportXmlUserMgr},
      {"isSupportUserPermissionCfg", &Cap::isSupportUserPermissionCfg},
      {"isSupportOrgMgr", &Cap::isSupportOrgMgr},
      {"isSupportRetransmitPack", &Cap::isSupportRetransmitPack},
      {"isSupportWeatherFactory", &Cap::isSupportWeatherFactory},
      {"isSupportScheduleExport", &Cap::isSupportScheduleExport},
      {"isSupportInputPlan", &Cap::isSupportInputPlan},
      {"isSupportInsertCharacter", &Cap::isSupportInsertCharacter},
      {"isSupportHdInit", &Cap::isSupportHdInit},
      {"isSupportSSH", &Cap::isSupportSSH},
      {"isSupportTerminalAdbDebug", &Cap::isSupportTerminalAdbDebug},
      {"isSupportBackupData", &Cap::isSupportBackupData},
      {"isSupportServerTimeZone", &Cap::isSupportServerTimeZone},
      {"isSupportTerminalTimeZone", &Cap::isSupportTerminalTimeZone},
      {"isSupportTerminalDiscovery", &Cap::isSupportTerminalDiscovery},
      {"isSupportScheduleUtcTime", &Cap::isSupportScheduleUtcTime},
      {"isSupportAdditionModule", &Cap::isSupportAdditionModule},
      {"isSupportTerminalMgrCap", &Cap::isSupportTerminalMgrCap},
      {"isSupportMaterialThumbnailDownload", &Cap::isSupportMaterialThumbnailDownload},
      {"isSupportProgramThumbnailUpload", &Cap::isSupportProgramThumbnailUpload},
      {"isSupportprogramThumbnailDownload", &Cap::isSupportprogramThumbnailDownload},
      {"isSupportRePublish", &Cap::isSupportRePublish},
      {"isSupportTemplateThumbnailUpload", &Cap::isSupportTemplateThumbnailUpload},
      {"isSupportTemplateThumbnailDownload", &Cap::isSupportTemplateThumbnailDownload},
      {"isSupportSchedulePlanIDSearch", &Cap::isSupportSchedulePlanIDSearch},
      {"isSupportTemplateBaseInfoSearch", &Cap::isSupportTemplateBaseInfoSearch},
  };
  ExpectEachFlagIsRead("PublishServerCap", features);
}

TEST(PublishServerCap, IsPresentThroughAFlagThatReadsFalse) {
  const PublishServerCap cap(
      "<PublishServerCap><isSupportSSH>TRUE</isSupportSSH>"
      "<isSupportTerminalAdbDebug>1</isSupportTerminalAdbDebug></PublishServerCap>");

  EXPECT_TRUE(cap.present);
  EXPECT_FALSE(cap.isSupportSSH);
  EXPECT_TRUE(cap.isSupportTerminalAdbDebug);
}

/// These documents hand their walk the root's first child, which a reply without indentation
/// makes the first element itself.
TEST(FirstChildWalks, ReadTheFirstElementOfACompactReply) {
  PublishServerCap server;
  server.Parse(
      "<PublishServerCap><maxStaticMaterialNum>7</maxStaticMaterialNum></PublishServerCap>");
  EXPECT_EQ(server.maxStaticMaterialNum, 7);
  EXPECT_TRUE(server.present);

  Organization organization;
  organization.Parse("<Organization><id>7</id></Organization>");
  EXPECT_EQ(organization.id, 7);
  EXPECT_TRUE(organization.present);

  PlaySchedule schedule;
  schedule.Parse("<PlaySchedule><id>7</id></PlaySchedule>");
  EXPECT_EQ(schedule.id, 7);
  EXPECT_TRUE(schedule.present);

  IrsSecurityCap security;
  security.Parse("<SecurityCap><supportUserNums>7</supportUserNums></SecurityCap>");
  EXPECT_EQ(security.supportUserNums, 7);

  TerminalGroupAbility group;
  group.Parse(R"(<TerminalGroups><groupName max="7"/></TerminalGroups>)");
  EXPECT_EQ(group.groupName.value, 7);
  EXPECT_TRUE(group.present);
}

constexpr char kOrganization[] = R"(<Organization>
  <id>11</id>
  <orgName min="1" max="12"/>
  <orgRemarks min="1" max="13"/>
  <isSptDelBatch>true</isSptDelBatch>
  <deleteBatchNum min="1" max="14"/>
</Organization>)";

TEST(Organization, IsRead) {
  const Organization cap(kOrganization);

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(cap.id, 11);
  EXPECT_EQ(cap.orgName, Range(1, 12));
  EXPECT_EQ(cap.orgRemarks, Range(1, 13));
  EXPECT_TRUE(cap.isSptDelBatch);
  EXPECT_EQ(cap.deleteBatchNum, Range(1, 14));
  EXPECT_EQ(Organization().id, -1);
  SurvivesDamage<Organization>(kOrganization);
}

constexpr char kSecurityAbility[] = R"(<SecurityAbility>
  <SecurityCfgParam><sshServer opt="ash"/></SecurityCfgParam>
</SecurityAbility>)";

TEST(SecurityAbility, IsRead) {
  const SecurityAbility cap(kSecurityAbility);

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(cap.securityCfgParam.sshServer.opt, Texts("ash"));
  SurvivesDamage<SecurityAbility>(kSecurityAbility);
}

constexpr char kDeviceCapability[] = R"(<DeviceCap>
  <SysCap><isSupportMetadata>true</isSupportMetadata></SysCap>
  <isSupportDiscoveryMode>true</isSupportDiscoveryMode>
</DeviceCap>)";

TEST(DeviceCapability, IsRead) {
  const DeviceCapability cap(kDeviceCapability);

  EXPECT_TRUE(cap.present);
  EXPECT_TRUE(cap.sysCap.isSupportMetadata);
  EXPECT_TRUE(cap.isSupportDiscoveryMode);
  SurvivesDamage<DeviceCapability>(kDeviceCapability);
}

constexpr char kIrsSecurityCap[] = R"(<SecurityCap>
  <supportUserNums>11</supportUserNums>
  <userBondIpNums>12</userBondIpNums>
  <userBondMacNums>13</userBondMacNums>
  <issupIllegalLoginLock>true</issupIllegalLoginLock>
  <securityVersion>14</securityVersion>
  <keyIterateNum>15</keyIterateNum>
  <isSupportUserCheck>true</isSupportUserCheck>
</SecurityCap>)";

TEST(IrsSecurityCap, IsRead) {
  const IrsSecurityCap cap(kIrsSecurityCap);

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(cap.supportUserNums, 11);
  EXPECT_EQ(cap.userBondIpNums, 12);
  EXPECT_EQ(cap.userBondMacNums, 13);
  EXPECT_TRUE(cap.issupIllegalLoginLock);
  EXPECT_EQ(cap.securityVersion, 14);
  EXPECT_EQ(cap.keyIterateNum, 15);
  EXPECT_EQ(cap.isSupportUserCheck, 1);
  SurvivesDamage<IrsSecurityCap>(kIrsSecurityCap);
}

constexpr char kUser[] = R"(<User>
  <userName min="1" max="11"/>
  <password min="1" max="12"/>
</User>)";

TEST(User, IsRead) {
  const User cap(kUser);

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(cap.userName, Range(1, 11));
  EXPECT_EQ(cap.password, Range(1, 12));
  SurvivesDamage<User>(kUser);
}

constexpr char kUserRoleCap[] = R"(<UserRole>
  <RoleList>
    <Role>
      <id>11</id>
      <roleName>ash</roleName>
      <RolePermList><rolePerm>birch</rolePerm></RolePermList>
    </Role>
  </RoleList>
</UserRole>)";

TEST(UserRoleCap, IsRead) {
  const UserRoleCap cap(kUserRoleCap);

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(cap.roleList.role.at(0).id, 11);
  EXPECT_EQ(cap.roleList.role.at(0).roleName, "ash");
  EXPECT_EQ(cap.roleList.role.at(0).rolePermList.rolePerm.at(0), "birch");
  SurvivesDamage<UserRoleCap>(kUserRoleCap);
}

TEST(UserRoleCap, KeepsEmptyRolesAndPermissions) {
  const UserRoleCap cap(R"(<UserRole><RoleList>
    <Role/>
    <Role><RolePermList><rolePerm>publish</rolePerm><rolePerm/></RolePermList></Role>
    <Role><RolePermList/></Role>
  </RoleList></UserRole>)");

  ASSERT_EQ(cap.roleList.role.size(), 3U);
  EXPECT_EQ(cap.roleList.role[0].id, -1);
  EXPECT_EQ(cap.roleList.role[1].rolePermList.rolePerm, Texts("publish", ""));
  EXPECT_TRUE(cap.roleList.role[2].present);
  EXPECT_TRUE(UserRoleCap("<UserRole><RoleList/></UserRole>").present);

  // Only a role of the reading itself makes the list present.
  RoleList held;
  held.role.emplace_back();
  held.Parse(XmlFixture("<RoleList><Other/></RoleList>").Element());
  EXPECT_FALSE(held.present);
}

TEST(PublishServerUser, ReadsEachPermission) {
  using Cap = PublishServerUser;
  const Flags<Cap> permissions = {
      {"materialReview", &Cap::materialReview},
      {"programReview", &Cap::programReview},
      {"uploadMaterial", &Cap::uploadMaterial},
      {"addProgram", &Cap::addProgram},
      {"addSchedule", &Cap::addSchedule},
      {"programPlay", &Cap::programPlay},
      {"terminalMgr", &Cap::terminalMgr},
      {"shopSmart", &Cap::shopSmart},
      {"materialReplace", &Cap::materialReplace},
      {"scheduleRelease", &Cap::scheduleRelease},
      {"scheduleReview", &Cap::scheduleReview},
      {"addTerminal", &Cap::addTerminal},
      {"terminalDispatch", &Cap::terminalDispatch},
      {"addUser", &Cap::addUser},
      {"addOrg", &Cap::addOrg},
      {"logMgr", &Cap::logMgr},
      {"dataUpdate", &Cap::dataUpdate},
      {"insertMessage", &Cap::insertMessage},
  };
  ExpectEachFlagIsRead("remotePermission", permissions);
}

TEST(PublishServerUser, TakesTerminalManagementFromTheElementAlone) {
  constexpr char kPermissions[] = R"(<remotePermission>
    <addUser>true</addUser><MgrTerminal>false</MgrTerminal>
  </remotePermission>)";

  EXPECT_TRUE(PublishServerUser(kPermissions).MgrTerminal);
  SurvivesDamage<PublishServerUser>(kPermissions);
}

constexpr char kChannels[] = R"(<remotePermission><videoChannelPermissionList>
  <videoChannelPermission>
    <id>1</id><exportMosaicRestoreStream>true</exportMosaicRestoreStream>
  </videoChannelPermission>
  <videoChannelPermission>
    <id>2</id>
    <storageMosaicRestoreStream>true</storageMosaicRestoreStream>
    <exportMosaicRestoreStream>true</exportMosaicRestoreStream>
  </videoChannelPermission>
  <videoChannelPermission>
    <playBackMosaicRestoreStream>1</playBackMosaicRestoreStream>
  </videoChannelPermission>
  <videoChannelPermission>
    <id>1</id>
    <manageMosaicRestoreStream>true</manageMosaicRestoreStream>
    <storageMosaicRestoreStream>true</storageMosaicRestoreStream>
  </videoChannelPermission>
</videoChannelPermissionList></remotePermission>)";

TEST(UserRemotePermission, HoldsTheLastEntryOfEachChannel) {
  const UserRemotePermission user(kChannels);

  const std::map<int, VideoChannelPermission> expected = {{0, {false, false, false, true}},
                                                          {1, {true, true, false, false}},
                                                          {2, {false, true, true, false}}};
  EXPECT_TRUE(user.present);
  EXPECT_EQ(user.videoChannelPermissionList, expected);
  SurvivesDamage<UserRemotePermission>(kChannels);
}

constexpr char kUsers[] = R"(<UserList>
  <User><id>1</id><userName>mira</userName></User>
  <User><id>2</id><userName/></User>
  <User><userName>otto</userName></User>
  <User><id>4</id><userName>mira</userName></User>
</UserList>)";

TEST(AllUserInfo, HoldsTheLastNumberOfEachName) {
  const AllUserInfo users(kUsers);

  const std::map<std::string, int> expected = {{"mira", 4}, {"otto", 0}};
  EXPECT_TRUE(users.present);
  EXPECT_EQ(users.userList, expected);
  SurvivesDamage<AllUserInfo>(kUsers);
}

TEST(AllUserInfo, IgnoresAnotherRootSilently) {
  const LogCapture log;

  EXPECT_TRUE(
      AllUserInfo("<Users><User><userName>mira</userName></User></Users>").userList.empty());
  EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace Orvane
