#include <climits>

#include "Orvane/facade/ClusterDeviceStatusGet.h"
#include "Orvane/facade/ConfigCapXML.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

using Xml = ConfigCapXML;

constexpr char kOk[] = "<ResponseStatus><statusString>OK</statusString></ResponseStatus>";

/// An operation on a new record.
template <class Record, class... Extras>
Operation OnNew(bool (*function)(Record&, unsigned int&, int, Extras...), Extras... extras) {
  return [=](unsigned int& error, int userId) {
    std::remove_const_t<Record> record;
    return function(record, error, userId, extras...);
  };
}

bool GetChannelCap(unsigned int& error, int userId) {
  IntelliChanelCap cap;
  return Xml::GetIntelliChanelCap(cap, error, -1, userId);
}

/// Where an operation reports an error of the SDK.
enum Report { kDebugLine, kLogAndLastError };

struct Row {
  Operation operation;
  std::string line;
  Report report;
  std::uint32_t step = 16384;
};

TEST(ConfigCapXML, WritesThePiecesOfARequest) {
  EXPECT_EQ(Xml::GetXMLInfo(), VersionThenNamespace());
  EXPECT_EQ(Xml::IntConvertToString(-7), "-7");
  EXPECT_EQ(Xml::FloatConvertToString(-0.25F), "-0.250000");
}

TEST(ConfigCapXML, EachOperationSendsItsLineAndReportsFailuresItsOwnWay) {
  const std::string proxy = "GET /KORVA/ContentMgmt/InputProxy/channels/";
  const Row rows[] = {
      {OnNew(Xml::GetDeviceInfo), "GET /KORVA/System/deviceInfo", kDebugLine},
      {OnNew(Xml::GetChannelState), "GET /KORVA/System/Video/inputs/channels", kDebugLine},
      {OnNew(Xml::GetEagleIsPTZChannel), "GET /KORVA/AUXInfo/attributes/Channels", kDebugLine},
      {OnNew(Xml::GetAudioChannel), "GET /KORVA/System/Audio/channels", kDebugLine},
      {OnNew(Xml::GetAlarmInput), "GET /KORVA/System/IO/inputs", kDebugLine},
      {OnNew(Xml::GetAlarmOutput), "GET /KORVA/System/IO/outputs", kDebugLine},
      {OnNew(Xml::GetMaxChannelNum), proxy + "capabilities", kDebugLine},
      {OnNew(Xml::GetChannelThermal), proxy + "status?security=<security>&iv=<iv>", kDebugLine},
      {OnNew(Xml::GetRadarChannelStatus, 2), proxy + "2/status", kDebugLine},
      {OnNew(Xml::GetIntelliCap), "GET /KORVA/Intelligent/capabilities", kLogAndLastError},
      {GetChannelCap, "GET /KORVA/Intelligent/channels/-1/capabilities", kLogAndLastError},
      {OnNew(Xml::getManualPersonTrackCap), "GET /KORVA/System/capabilities", kLogAndLastError},
      {OnNew(Xml::GetContentMgmtCap), "GET /KORVA/ContentMgmt/capabilities", kLogAndLastError},
      {OnNew(Xml::GetPTZPatrols, 2), "GET /KORVA/PTZCtrl/channels/102/patrols/capabilities",
       kLogAndLastError},
      {OnNew(Xml::GetSynchronizeFOVAbility, 2), "GET /KORVA/PTZCtrl/channels/102/capabilities",
       kLogAndLastError},
      {OnNew(Xml::SetSynchronizeFOVCfg, 2), "PUT /KORVA/PTZCtrl/channels/102/onepushSynchronizeFOV",
       kLogAndLastError},
      {OnNew(Xml::GetLockPTZXML, 2), "GET /KORVA/Intelligent/channels/2/lockPtz", kDebugLine},
      {OnNew<LockPTZXML, int>(Xml::SetLockPTZXML, 2), "PUT /KORVA/PTZCtrl/channels/102/lockPtz",
       kLogAndLastError, 122880},
      {OnNew(Xml::SetRegionalExposure, 2), "PUT /KORVA/Image/channels/2/regionalExposure",
       kLogAndLastError},
      {OnNew(Xml::SetRegionalFocus, 2), "PUT /KORVA/Image/channels/2/regionalFocus",
       kLogAndLastError},
      {OnNew(Xml::GetNimboAccessCap), "GET /KORVA/System/Network/NIMBO/capabilities", kDebugLine},
      {OnNew(Xml::GetNimboAccessCfg), "GET /KORVA/System/Network/NIMBO", kDebugLine},
      {OnNew(Xml::GetAllUserInfo), "GET /KORVA/Security/users", kDebugLine},
      {OnNew(Xml::GetCheckInfoCfg), "GET /KORVA/System/Network/capabilities", kLogAndLastError},
      {OnNew(Xml::SetIPCActivataPasswd), "PUT /KORVA/Security/IPCActivatePasswd", kLogAndLastError,
       122880},
      {OnNew(ClusterDeviceStatusGet::GetClusterDeviceStatus),
       "GET /KORVA/ContentMgmt/Cluster/Status", kLogAndLastError, 122880},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    const Observed answered = Answered(row.operation, "");
    EXPECT_TRUE(answered.result);
    EXPECT_EQ(answered.Sent().line, row.line + "\r\n");
    EXPECT_EQ(answered.Sent().lineLength, row.line.size() + 2);

    const Observed refused = Refused(row.operation, 7);
    EXPECT_FALSE(refused.result);
    EXPECT_EQ(refused.error, 7U);
    EXPECT_EQ(refused.debugs.size(), row.report == kDebugLine ? 1U : 0U);
    EXPECT_EQ(refused.errors.size(), row.report == kDebugLine ? 0U : 1U);
    EXPECT_EQ(refused.lastError.code, row.report == kDebugLine ? 0 : 7);
    ExpectGrowth(row.operation, {.step = row.step});
  }
}

TEST(ConfigCapXML, AFetchReplacesTheRecord) {
  CAllUserInfos list;
  const Operation fetch = Into(list, Xml::GetAllUserInfo);
  Answered(fetch, "<UserList><User/><User/></UserList>");
  Answered(fetch, "<UserList><User/></UserList>");

  EXPECT_EQ(list.users.size(), 1U);
  EXPECT_EQ(Refused(OnNew(Xml::GetAlarmInput), 23).debugs,
            Texts("Failure to CCapabilityXML::GetAlarmInput, userID = [user], error code = [23]"));
}

TEST(ConfigCapXML, ASubDeviceIdChangesOnlyOnSuccess) {
  const std::string failed = "[log2.0]JsonConfigApp:GetSubDeviceID:TRV_SDK_STDXMLConfig failed";
  std::string id;
  const Operation fetch = [&](unsigned int& error, int userId) {
    return Xml::GetSubDeviceID(id, error, 12, userId);
  };
  const Observed seen =
      Answered(fetch, "<InputProxyChannel><devIndex>a-17</devIndex></InputProxyChannel>");

  EXPECT_EQ(seen.Sent().line,
            "GET /KORVA/ContentMgmt/InputProxy/channels/12?security=<security>&iv=<iv>\r\n");
  EXPECT_EQ(Refused(fetch, 7).errors, Texts(failed + "[errorcode:50-7]."));
  const Observed atLimit = Refused(fetch, 43);
  EXPECT_EQ(atLimit.requests.back().replyBufferSize, 16384000U);
  EXPECT_EQ(atLimit.errors, Texts(failed + "[errorcode:50-43]."));
  EXPECT_EQ(atLimit.lastError.code, 0);
  EXPECT_EQ(id, "a-17");
}

TEST(ConfigCapXML, TheStatusOfOneChannelLogsEachFailedAttempt) {
  const std::string line = "[GET /KORVA/ContentMgmt/InputProxy/channels/3/status\r\n]";
  const std::string tooSmall =
      "GetSingleChannelStatus failed TRV_SDK_NOENOUGH_BUF, " + line + "-[43].";
  SimulatedDevice device;
  device.Then({.error = 43}).Then({.error = 43}).Then({.error = 7});
  const Observed seen = Observe(OnNew(Xml::GetSingleChannelStatus, 3), device);

  EXPECT_FALSE(seen.result);
  EXPECT_EQ(seen.errors,
            Texts(tooSmall, tooSmall, "GetSingleChannelStatus failed, " + line + "-[7]."));
  EXPECT_EQ(seen.lastError.code, 0);
  EXPECT_TRUE(Answered(OnNew(Xml::GetSingleChannelStatus, 3), "").result);
}

TEST(ConfigCapXML, APtzCommandKeepsTheErrorNumberUnlessItsRequestFails) {
  ResponseStatus status;
  const Operation command = Into(status, Xml::SetSynchronizeFOVCfg, 1);
  EXPECT_EQ(Answered(command, kOk).error, kUntouched);
  EXPECT_EQ(status.statusString, "OK");

  SimulatedDevice device;
  const Observed seen = Observe(OnNew(Xml::GetPTZPatrols, 1), device.RefuseChannels());
  EXPECT_FALSE(seen.result);
  EXPECT_EQ(seen.error, kUntouched);
  EXPECT_EQ(seen.errors.size(), 1U);
  EXPECT_TRUE(seen.requests.empty());
}

TEST(ConfigCapXML, ALockSurvivesAReplyOfAnotherKind) {
  LockPTZXML lock;
  lock.lockTime = 30;
  const Observed seen = Answered(
      [&](unsigned int& error, int userId) { return Xml::SetLockPTZXML(lock, error, userId, 1); },
      kOk);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().body,
            "<LockPtz " + NamespaceThenVersion() + ">\r\n<lockTime>30</lockTime>\r\n</LockPtz>");
  EXPECT_EQ(List(seen.Sent().bodyLength, seen.Sent().timeoutMs), List(8192U, 120000U));
  EXPECT_EQ(lock.lockTime, 30);
}

TEST(ConfigCapXML, ARegionIsMirroredWithoutOverflow) {
  const StartEndPointInt region{100, 1200, 300, INT_MIN};
  const auto body = [](const std::string& root) {
    return "<" + root + " " + VersionThenNamespace() +
           ">\n<StartPoint>\n<positionX>100</positionX>\n<positionY>-200</positionY>\n"
           "</StartPoint>\n<EndPoint>\n<positionX>300</positionX>\n"
           "<positionY>2147484648</positionY>\n</EndPoint>\n</" +
           root + ">";
  };

  EXPECT_EQ(Answered(Into(region, Xml::SetRegionalExposure, 1), "").Sent().body,
            body("RegionalExposure"));
  EXPECT_EQ(Answered(Into(region, Xml::SetRegionalFocus, 1), "").Sent().body,
            body("RegionalFocus"));
}

TEST(ConfigCapXML, CloudSettingsKeepTheOldStatusOnFailure) {
  const NimboAccessConfigParam param{.enabled = true};
  ResponseStatus status;
  const Operation set = [&](unsigned int& error, int userId) {
    return Xml::SetNimboAccessCfg(param, status, error, userId);
  };
  const Observed seen = Answered(set, kOk);

  EXPECT_EQ(seen.Sent().line, "PUT /KORVA/System/Network/NIMBO\r\n");
  EXPECT_EQ(seen.Sent().body, param.MakeXmlStr());
  EXPECT_EQ(seen.Sent().bodyLength, 8192U);
  EXPECT_FALSE(Refused(set, 7).result);
  EXPECT_EQ(status.statusString, "OK");
  ExpectGrowth(set, {.step = 122880});
}

TEST(ConfigCapXML, ACheckReadsBothTheReplyAndTheStatus) {
  CheckInfoCfg check;
  check.randomString = "r4";
  check.verificationCode = "A&B";
  ResponseStatus status;
  const Operation send = [&](unsigned int& error, int userId) {
    return Xml::SetCheckInfoCfg(check, status, error, userId);
  };
  const Observed seen =
      Answered(send, "<CheckInfo><randomString>r5</randomString></CheckInfo>", kOk);

  EXPECT_EQ(seen.Sent().line, "POST /KORVA/System/Network/verificationCodeCheck\r\n");
  EXPECT_EQ(seen.Sent().body, "<CheckInfo " + VersionThenNamespace() +
                                  ">\r\n<randomString>r4</randomString>\r\n"
                                  "<verificationCode>A&amp;B</verificationCode>\r\n</CheckInfo>");
  EXPECT_EQ(Texts(check.randomString, check.verificationCode, status.statusString),
            Texts("r5", "A&B", "OK"));
  EXPECT_FALSE(Refused(send, 7).result);
  EXPECT_FALSE(status.present);
  ExpectGrowth(send, {.step = 122880});
}

TEST(ConfigCapXML, AnActivationPasswordIsEscaped) {
  IPCActivatePasswdXML activation;
  activation.password = "a<b";
  const Observed seen = Answered(Into(activation, Xml::SetIPCActivataPasswd), "");

  EXPECT_EQ(seen.Sent().body, "<IPCActivatePasswd " + VersionThenNamespace() +
                                  ">\r\n<password>a&lt;b</password>\r\n</IPCActivatePasswd>");
  EXPECT_EQ(List(seen.Sent().bodyLength, seen.Sent().statusBufferSize), List(8192U, 8192U));
}

}  // namespace
}  // namespace Orvane
