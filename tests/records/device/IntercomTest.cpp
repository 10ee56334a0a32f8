#include "Orvane/records/device/IntercomAbilities.h"
#include "Orvane/records/device/IntercomDeviceWorkStatus.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kIpView[] = R"(<IpViewDevAbility>
  <VideoIntercom><ControlGateway><command opt="open,close"/></ControlGateway></VideoIntercom>
  <NoticeVideoData><fileSize min="1" max="20"/></NoticeVideoData>
</IpViewDevAbility>)";

constexpr char kCards[] =
    "<VideoIntercomCap><isSupportSendCardCfg>true</isSupportSendCardCfg></VideoIntercomCap>";

constexpr char kLocks[] = R"(<WorkStatus><lockStatusList>
  <node><lockID min="1" max="2">7</lockID><lockStatus>open</lockStatus></node>
  <node><lockID min="3" max="4">8</lockID><lockStatus>closed</lockStatus></node>
</lockStatusList></WorkStatus>)";

TEST(Intercom, TwoRecordsShareTheIpViewReply) {
  const IntercomNoticeVideoAbility notice(kIpView);
  const IntercomDeviceIpViewAbility view(kIpView);

  EXPECT_TRUE(notice.present && view.present);
  EXPECT_EQ(notice.noticeVideoData.fileSize, Range(1, 20));
  EXPECT_EQ(view.videoIntercom.controlGateway.command.opt, Texts("open", "close"));
  SurvivesDamage<IntercomNoticeVideoAbility>(kIpView);
  SurvivesDamage<IntercomDeviceIpViewAbility>(kIpView);
}

TEST(Intercom, KeepsTheFirstLockWhichIsPresentOnlyWithAState) {
  const IntercomDeviceWorkStatus status(kLocks);

  EXPECT_TRUE(status.present);
  EXPECT_EQ(status.lockStatusList.node.lockID, 7U);
  EXPECT_EQ(status.lockStatusList.node.lockStatus, "open");
  EXPECT_EQ(IntercomDeviceWorkStatusAbility(kLocks).lockStatusList.node.lockID, Range(1, 2));
  EXPECT_FALSE(LockStatusNode(XmlFixture("<node><lockID>7</lockID></node>").First()).present);
  SurvivesDamage<IntercomDeviceWorkStatus>(kLocks);
  SurvivesDamage<IntercomDeviceWorkStatusAbility>(kLocks);
}

TEST(Intercom, AsksForEachDocument) {
  IntercomNoticeVideoAbility notice;
  IntercomDeviceIpViewAbility view;
  VideoIntercomCapAbility cards;
  IntercomDeviceWorkStatus status;
  IntercomDeviceWorkStatusAbility locks;
  const struct {
    Operation fetch;
    std::string line;  // Empty for the IP-view ability.
    std::string operation;
  } cases[] = {
      {Into(notice, IntercomNoticeVideoAbility::GetNoticeVideoCapability, 0), "",
       "GetNoticeVideoCapability"},
      {Into(view, IntercomDeviceIpViewAbility::GetIntercomDeviceIpViewAbility, 0), "",
       "GetIntercomDeviceIpViewAbility"},
      {Into(cards, VideoIntercomCapAbility::GetVideoIntercomCapability, 0),
       "GET /KORVA/VideoIntercom/capabilities\r\n", "GetVideoIntercomCapability"},
      {Into(status, IntercomDeviceWorkStatus::GetIntercomDeviceWorkStatus, 0),
       "GET /KORVA/VideoIntercom/WorkStatus\r\n", "GetIntercomDeviceWorkStatus"},
      {Into(locks, IntercomDeviceWorkStatusAbility::GetIntercomDeviceWorkStatusAbility, 0),
       "GET /KORVA/VideoIntercom/WorkStatus/capabilities\r\n",
       "GetIntercomDeviceWorkStatusAbility"},
  };
  for (const auto& [fetch, line, operation] : cases) {
    SCOPED_TRACE(operation);
    EXPECT_TRUE(Answered(fetch, "").result);
    const Observed seen = ExpectGrowth(fetch, {.step = 16384, .limit = 1638400});
    EXPECT_EQ(seen.Sent().line, line);
    if (line.empty()) {
      EXPECT_EQ(seen.Sent().command, 20U);
      EXPECT_EQ(seen.Sent().body, R"(<IpViewDevAbility version="2.0"></IpViewDevAbility>)");
    } else {
      EXPECT_EQ(seen.Sent().lineLength, 128U);
    }
    const std::string tag = line.empty() ? "[tzo]" : "[kvd]";
    EXPECT_EQ(seen.debugs, Texts(tag + "failure to CCapabilityApp::" + operation +
                                 ", userID = [user], error code = [43]"));
  }
}

TEST(Intercom, SwitchesTheIssuingOfCards) {
  EXPECT_TRUE(VideoIntercomCapAbility(kCards).isSupportSendCardCfg);
  SurvivesDamage<VideoIntercomCapAbility>(kCards);

  const Operation switchOff = [](unsigned int& error, int userId) {
    return VideoIntercomCapAbility::SetSendCardConfig(error, false, userId);
  };
  const Observed seen = Answered(switchOff, "");
  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.error, kUntouched);
  EXPECT_EQ(seen.Sent().line, "PUT /KORVA/VideoIntercom/SendCardCfg\r\n");
  EXPECT_EQ(seen.Sent().body,
            "<SendCardCfg " + VersionThenNamespace() + "><enabled>false</enabled></SendCardCfg>");
  EXPECT_EQ(List(seen.Sent().lineLength, seen.Sent().bodyLength, seen.Sent().replyBufferSize),
            List(128U, 1024U, 0U));

  const Observed refused = Refused(switchOff, 43);
  EXPECT_FALSE(refused.result);
  EXPECT_EQ(refused.error, 43U);
  EXPECT_EQ(refused.requests.size(), 1U);
}

}  // namespace
}  // namespace Orvane
