#include "Orvane/core/Errors.h"
#include "Orvane/records/security/SecurityCap.h"
#include "Orvane/records/security/UserAbility.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kUserAbility[] = R"(<UserAbility>
  <userNum>2</userNum>
  <userPriority opt="w3"/>
  <userNameLength min="1" max="4"/>
  <userPasswordLength min="1" max="5"/>
  <LocalPermission>
    <permissionType opt="w7"/>
    <videoChanPermission>
      <preview opt="w9"/>
      <playback opt="w10"/>
      <record opt="w11"/>
      <backup opt="w12"/>
      <PTZControl opt="w13"/>
    </videoChanPermission>
  </LocalPermission>
  <RemotePermission><permissionType opt="w15"/></RemotePermission>
  <UserNet>
    <IPV4Address>true</IPV4Address>
    <IPV6Address>true</IPV6Address>
    <MACAddress>true</MACAddress>
  </UserNet>
  <AlarmPermission>
    <alarmOn>false</alarmOn>
    <alarmOff>false</alarmOff>
    <alarmBypass>false</alarmBypass>
  </AlarmPermission>
  <AlarmhostPermission>
    <netUserNo min="1" max="25"/>
    <userPriority opt="w26"/>
    <AdminPermissionType opt="w27"/>
    <ManagerPermissionType opt="w28"/>
    <OperaterPermissionType opt="w29"/>
  </AlarmhostPermission>
  <ViewerDefaultPermission>
    <RemotePermission><permissionType opt="w32"/></RemotePermission>
  </ViewerDefaultPermission>
  <OperatorDefaultPermission>
    <LocalPermission><permissionType opt="reboot"/></LocalPermission>
  </OperatorDefaultPermission>
  <VideoWallPermission>
    <RemotePermission><permissionType opt="w37"/></RemotePermission>
  </VideoWallPermission>
</UserAbility>)";

TEST(UserAbility, IsFetchedAndRead) {
  UserAbility read;
  const Observed seen = Answered(Into(read, UserAbility::GetUserAbility, "UserNet"), kUserAbility);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().command, 12U);
  EXPECT_EQ(seen.Sent().body, R"(<UserAbility version="2.0"><UserNet/></UserAbility>)");
  EXPECT_TRUE(read.present);
  EXPECT_EQ(read.userNum, 2U);
  EXPECT_EQ(read.userPriority.opt, Texts("w3"));
  EXPECT_EQ(read.userNameLength, Range(1, 4));
  EXPECT_EQ(read.userPasswordLength, Range(1, 5));
  EXPECT_EQ(read.localPermission.permissionType.opt, Texts("w7"));
  const VideoChanPermission& videoChanPermission = read.localPermission.videoChanPermission;
  EXPECT_EQ(videoChanPermission.preview.opt, Texts("w9"));
  EXPECT_EQ(videoChanPermission.playback.opt, Texts("w10"));
  EXPECT_EQ(videoChanPermission.record.opt, Texts("w11"));
  EXPECT_EQ(videoChanPermission.backup.opt, Texts("w12"));
  EXPECT_EQ(videoChanPermission.ptzControl.opt, Texts("w13"));
  EXPECT_EQ(read.remotePermission.permissionType.opt, Texts("w15"));
  EXPECT_TRUE(read.userNet.ipv4Address);
  EXPECT_TRUE(read.userNet.ipv6Address);
  EXPECT_TRUE(read.userNet.macAddress);
  EXPECT_TRUE(read.alarmPermission.alarmOn);
  EXPECT_TRUE(read.alarmPermission.alarmOff);
  EXPECT_TRUE(read.alarmPermission.alarmBypass);
  EXPECT_EQ(read.alarmhostPermission.netUserNo, Range(1, 25));
  EXPECT_EQ(read.alarmhostPermission.userPriority.opt, Texts("w26"));
  EXPECT_EQ(read.alarmhostPermission.adminPermissionType.opt, Texts("w27"));
  EXPECT_EQ(read.alarmhostPermission.managerPermissionType.opt, Texts("w28"));
  EXPECT_EQ(read.alarmhostPermission.operaterPermissionType.opt, Texts("w29"));
  EXPECT_EQ(read.viewerDefaultPermission.remotePermission.permissionType.opt, Texts("w32"));
  EXPECT_EQ(read.operatorDefaultPermission.localPermission.permissionType.opt, Texts("reboot"));
  EXPECT_EQ(read.videoWallPermission.remotePermission.permissionType.opt, Texts("w37"));
  SurvivesDamage<UserAbility>(kUserAbility);
}

TEST(UserAbility, RefusesAPartThatIsMoreThanOneElement) {
  UserAbility read;
  const Observed seen =
      Answered(Into(read, UserAbility::GetUserAbility, "UserNet/><Other"), kUserAbility);

  EXPECT_FALSE(seen.result);
  EXPECT_EQ(seen.error, kErrorInvalidArgument);
}

TEST(UserAbility, ReportsAReplyPastTheLimit) {
  UserAbility read;
  const Observed seen = ExpectGrowth(Into(read, UserAbility::GetUserAbility, ""),
                                     {.step = 8192, .limit = 81920, .extendedErrors = true});

  EXPECT_EQ(
      seen.debugs,
      Texts("[kvd]failure to CCapabilityApp::GetUserAbility, userID = [user], error code = [43]"));
  EXPECT_EQ(
      seen.errors,
      Texts("[KVD]Failure to CCapabilityApp::GetUserAbility, userID = [user], error code = [43]"));
}

constexpr char kSecurityCap[] = R"(<SecurityCap>
  <isSupportOnlineUser>false</isSupportOnlineUser>
  <isSupportGetOnlineUserListSC>false</isSupportGetOnlineUserListSC>
  <SecurityLimits>
    <LoginPasswordLenLimit min="1" max="5"/>
    <SecurityAnswerLenLimit min="1" max="6"/>
  </SecurityLimits>
  <supportIPCActivatePassword>false</supportIPCActivatePassword>
  <isSupportSecurityEmail>false</isSupportSecurityEmail>
</SecurityCap>)";

TEST(SecurityCap, IsFetchedAndRead) {
  SecurityCap read;
  const Observed seen = Answered(Into(read, SecurityCap::GetSecurityCap), kSecurityCap);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().command, 3751U);
  EXPECT_EQ(seen.Sent().channel, std::nullopt);
  EXPECT_TRUE(read.present);
  EXPECT_TRUE(read.isSupportOnlineUser);
  EXPECT_TRUE(read.isSupportGetOnlineUserListSC);
  EXPECT_EQ(read.securityLimits.loginPasswordLenLimit, Range(1, 5));
  EXPECT_EQ(read.securityLimits.securityAnswerLenLimit, Range(1, 6));
  EXPECT_TRUE(read.supportIPCActivatePassword);
  EXPECT_TRUE(read.isSupportSecurityEmail);
  SurvivesDamage<SecurityCap>(kSecurityCap);
}

TEST(SecurityCap, ReportsAReplyPastTheLimit) {
  SecurityCap read;
  const Observed seen = ExpectGrowth(Into(read, SecurityCap::GetSecurityCap),
                                     {.step = 8192, .limit = 81920, .extendedErrors = true});

  EXPECT_EQ(seen.debugs, Texts());
  EXPECT_EQ(seen.errors, Texts());
}

TEST(UserAbility, TakesOnlyTheWordTrueForAnAddressButCountsIt) {
  const UserAbility read(R"(<UserAbility><UserNet>
    <IPV4Address>1</IPV4Address><MACAddress>true</MACAddress>
  </UserNet></UserAbility>)");

  EXPECT_TRUE(read.present);
  EXPECT_TRUE(read.userNet.present);
  EXPECT_FALSE(read.userNet.ipv4Address);
  EXPECT_TRUE(read.userNet.macAddress);
}

}  // namespace
}  // namespace Orvane
