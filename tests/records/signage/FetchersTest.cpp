#include <map>
#include <memory>

#include "Orvane/records/signage/AdbDebugAbility.h"
#include "Orvane/records/signage/ControlParam.h"
#include "Orvane/records/signage/DeviceCapability.h"
#include "Orvane/records/signage/InsertCharacterCfgAbility.h"
#include "Orvane/records/signage/IrsSecurityCap.h"
#include "Orvane/records/signage/MaterialAbility.h"
#include "Orvane/records/signage/Organization.h"
#include "Orvane/records/signage/OtherParamCap.h"
#include "Orvane/records/signage/Page.h"
#include "Orvane/records/signage/PlaySchedule.h"
#include "Orvane/records/signage/Program.h"
#include "Orvane/records/signage/PublishServerCap.h"
#include "Orvane/records/signage/SearchProfiles.h"
#include "Orvane/records/signage/SecurityAbility.h"
#include "Orvane/records/signage/TemplateCap.h"
#include "Orvane/records/signage/TerminalAbility.h"
#include "Orvane/records/signage/TerminalGroupAbility.h"
#include "Orvane/records/signage/User.h"
#include "Orvane/records/signage/UserPermissions.h"
#include "Orvane/records/signage/UserRoleCap.h"
#include "Orvane/records/signage/WinDynamicCap.h"
#include "Orvane/records/signage/WindowMaterials.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kTooLarge[] = ", userID = [user], error code = [43]";

/// An operation, with the flag of the record that it fills.
struct Fetcher {
  template <class Record, class... Parameters, class... Extras>
  Fetcher(bool (*function)(Record&, unsigned int&, int, Parameters...), Extras... extras) {
    const auto record = std::make_shared<Record>();
    run = Into(*record, function, extras...);
    present = {record, &record->present};
  }

  Operation run;
  std::shared_ptr<bool> present;
};

struct Row {
  Fetcher fetcher;
  std::string line;
  std::string name;
  std::string debugTag = "[kvd]";
  std::string logTag = "[KVD]";
};

std::vector<Row> UsualFetchers() {
  const std::string publish = "GET /KORVA/Publish/";
  const std::string programs = publish + "ProgramMgr/";
  const std::string terminals = publish + "TerminalMgr/";
  const std::string security = "GET /KORVA/Security/";
  return {
      {AdbDebugAbility::GetAdbDebugAbility, terminals + "terminals/adbDebug/1/capabilities \r\n",
       "GetAdbDebugAbility"},
      {InsertCharacterCfgAbility::GetInsertCharacterCfgAbility,
       terminals + "insertCharacterCfg/capabilities", "GetInsertCharacterCfgAbility"},
      {{TerminalAbility::GetTerminalAbility, -3},
       terminals + "terminals/-3/capabilities\r\n",
       "TerminalAbility::GetTerminalAbility"},
      {ControlParam::GetWinControlCapAbility, terminals + "terminals/control/capabilities\r\n",
       "GetWinControlCapAbility"},
      {TerminalGroupAbility::GetTerminalGroupAbility,
       terminals + "terminalGroups/1/capabilities\r\n",
       "TerminalGroupAbility::GetTerminalGroupAbility"},
      {TerminalSearchAbility::GetTerminalSearchAbility, terminals + "terminalSearch/profile\r\n",
       "GetTerminalSearchAbility"},
      {Program::GetProgramAbility, programs + "program/1/capabilities\r\n",
       "Program::GetProgramAbility"},
      {Page::GetPageAbility, programs + "program/1/page/1/capabilities\r\n", "GetPageAbility"},
      {ProgramSearchAbility::GetProgramSearchAbility, programs + "programSearch/profile\r\n",
       "ProgramSearchAbility::GetProgramSearchAbility"},
      {ProgramDynamicCap::GetProgramDynamicCapAbility, programs + "program/dynamicCap\r\n",
       "GetProgramDynamicCapAbility"},
      {WinDynamicCap::GetWinDynamicCapAbility, programs + "program/page/windows/dynamicCap\r\n",
       "WinDynamicCap::GetWinDynamicCapAbility", "[RMX]", "[RMX]"},
      {AudioWidMatarialAbility::GetAudioWidMatarialAbility,
       programs + "program/page/windows/audio/capabilities\r\n", "GetAudioWidMatarialAbility"},
      {TouchWndMaterial::GetTouchWndMaterialAbility,
       programs + "program/page/windows/touch/capabilities\r\n", "struTouchWndMaterialAbility"},
      {PublishServerCap::GetPublishServerCapAbility, publish + "capabilities\r\n",
       "GetPublishServerCapAbility"},
      {MaterialAbility::GetMaterialAbility, publish + "material/1/capabilities\r\n",
       "MaterialAbility::GetMaterialAbility"},
      {MaterialSearchAbility::GetMaterialSearchAbility,
       publish + "MaterialMgr/materialSearch/profile\r\n", "GetMaterialSearchAbility"},
      {Organization::GetOrganizationAbility, publish + "orgMgr/organization/1/capabilities\r\n",
       "GetOrganizationAbility"},
      {OtherParamCap::GetOtherParamCapAbility, publish + "OtherParam/capabilities\r\n",
       "GetOtherParamCapAbility"},
      {PlaySchedule::GetScheduleAbility, publish + "ScheduleMgr/playSchedule/1/capabilities\r\n",
       "PlaySchedule::GetScheduleAbility"},
      {TemplateCap::GetProgramTemplateCap, publish + "TemplateMgr/template/1/capabilities\r\n",
       "GetProgramTemplateCap"},
      {TemplateSearchCap::GetProgramTemplateSearchCap,
       publish + "TemplateMgr/templateSearch/profile\r\n", "GetProgramTemplateSearchCap"},
      {{UserRoleCap::GetUserRoleAbility, "x"},
       publish + "userRole/capabilities\r\n",
       "GetUserRoleAbility"},
      {IrsSecurityCap::GetPublishServerSecurityCap, security + "capabilities\r\n",
       "GetPublishServerSecurityCap"},
      {{UserRemotePermission::GetUserRemotePermissionAbility, 12, "x"},
       security + "UserPermission/12/remotePermission\r\n",
       "UserRemotePermission::GetUserRemotePermissionAbility"},
      {{PublishServerUser::GetPublishServerUserAbility, "x"},
       security + "UserPermission/1/remotePermission/capabilities\r\n",
       "GetPublishServerUserAbility"},
      {{AllUserInfo::GetUserIndexId, "x"},
       security + "users?security=<security>&iv=<iv>\r\n",
       "AllUserInfo::GetUserIndexId"},
      {{User::GetUserAbility, "x"}, security + "users/1/capabilities\r\n", "GetUserAbility"},
  };
}

/// Checks that an empty answer resets the record and leaves the error number, and gives the
/// request.
Request ExpectReset(const Fetcher& fetcher) {
  *fetcher.present = true;
  const Observed seen = Answered(fetcher.run, "");

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.error, kUntouched);
  EXPECT_FALSE(*fetcher.present);
  return seen.Sent();
}

TEST(SignageFetchers, SendTheirLineAndStartFromTheDefaultRecord) {
  for (const Row& row : UsualFetchers()) {
    SCOPED_TRACE(row.name);
    const Request sent = ExpectReset(row.fetcher);

    EXPECT_EQ(sent.line, row.line);
    EXPECT_EQ(sent.lineLength, row.line.size());
  }
}

TEST(SignageFetchers, ReportAReplyPastTheLimit) {
  for (const Row& row : UsualFetchers()) {
    SCOPED_TRACE(row.name);
    const Observed seen =
        ExpectGrowth(row.fetcher.run, {.step = 10240, .limit = 1024000, .extendedErrors = true});

    EXPECT_EQ(seen.debugs,
              Texts(row.debugTag + "failure to CCapabilityApp::" + row.name + kTooLarge));
    EXPECT_EQ(seen.errors,
              Texts(row.logTag + "Failure to CCapabilityApp::" + row.name + kTooLarge));
  }
}

TEST(SignageFetchers, DropTheUsersOfAnEarlierReply) {
  AllUserInfo users("<UserList><User><id>1</id><userName>mira</userName></User></UserList>");
  Answered(Into(users, AllUserInfo::GetUserIndexId, ""),
           "<UserList><User><id>2</id><userName>otto</userName></User></UserList>");

  EXPECT_EQ(users.userList, (std::map<std::string, int>{{"otto", 2}}));
}

TEST(SignageFetchers, AskForTheSecurityAbilityByItsType) {
  const Fetcher fetcher(SecurityAbility::GetSecurityAbility);
  const Request sent = ExpectReset(fetcher);
  EXPECT_EQ(sent.function, Function::kDeviceAbility);
  EXPECT_EQ(sent.command, 17U);
  EXPECT_EQ(sent.body,
            R"(<SecurityAbility version="2.0"><channelNO>1</channelNO></SecurityAbility>)");
  EXPECT_EQ(sent.bodyLength, 73U);

  EXPECT_EQ(Refused(fetcher.run, 7).errors, Texts("TRV_SDK_GetDeviceAbility failed, [50]-[7]."));

  const Observed seen =
      ExpectGrowth(fetcher.run, {.step = 8192, .limit = 81920, .extendedErrors = true});
  const std::string line = "[KVD]failure to CCapabilityApp::GetSecurityAbility";
  EXPECT_EQ(seen.debugs, Texts(line + kTooLarge));
  EXPECT_EQ(seen.errors, Texts(line + kTooLarge));
  EXPECT_EQ(seen.lastError.code, 43);
}

TEST(SignageFetchers, AskForTheDeviceCapabilityWithLargerBuffers) {
  const Fetcher fetcher(DeviceCapability::GetDeviceCapAbility);

  EXPECT_EQ(ExpectReset(fetcher).line, "GET /KORVA/System/capabilities\r\n");

  const Observed seen = ExpectGrowth(fetcher.run, {.step = 16384, .limit = 16384000});
  const std::string line = "[jo]Failure to DeviceCapability::GetDeviceCapAbility";
  EXPECT_EQ(seen.debugs, Texts(line + kTooLarge));
  EXPECT_TRUE(seen.errors.empty());
}

}  // namespace
}  // namespace Orvane
