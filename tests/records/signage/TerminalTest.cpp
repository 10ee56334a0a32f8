#include "Orvane/records/signage/AdbDebugAbility.h"
#include "Orvane/records/signage/BatchTerminalAbilitys.h"
#include "Orvane/records/signage/BindIPC.h"
#include "Orvane/records/signage/ControlParam.h"
#include "Orvane/records/signage/IPCLinkLimits.h"
#include "Orvane/records/signage/TerminalAbility.h"
#include "Orvane/records/signage/TerminalGroupAbility.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kTerminalAbility[] = R"(<Terminals>
  <terminalName max="11"/>
  <terminalRemarks max="12"/>
  <registerType opt="ash"/>
  <PushModeInfo><characteristicCode min="1" max="13"/></PushModeInfo>
  <PullModeInfo>
    <TerminalAddress>
      <addressingFormatType opt="birch"/>
      <hostName max="14"/>
      <IpAddress><ipVersion opt="cedar"/></IpAddress>
    </TerminalAddress>
    <portNo min="1" max="15"/>
    <userName min="1" max="16"/>
    <passWord min="1" max="17"/>
  </PullModeInfo>
  <IPCList size="18">
    <IPC>
      <IPCType opt="elm"/>
      <IPCAddress>
        <addressingFormatType opt="fir"/>
        <IpAddress><ipVersion opt="hazel"/></IpAddress>
      </IPCAddress>
      <portNo min="1" max="19"/>
      <userName min="1" max="20"/>
      <passWord min="1" max="21"/>
    </IPC>
  </IPCList>
  <installType opt="larch"/>
</Terminals>)";

TEST(TerminalAbility, IsRead) {
  const TerminalAbility cap(kTerminalAbility);

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(cap.terminalName.value, 11);
  EXPECT_EQ(cap.terminalRemarks.value, 12);
  EXPECT_EQ(cap.registerType.opt, Texts("ash"));
  EXPECT_EQ(cap.pushModeInfo.characteristicCode, Range(1, 13));
  EXPECT_EQ(cap.ipcListSize.value, 18);
  EXPECT_EQ(cap.installType.opt, Texts("larch"));

  const auto& pullModeInfo = cap.pullModeInfo;
  EXPECT_EQ(pullModeInfo.terminalAddress.addressingFormatType.opt, Texts("birch"));
  EXPECT_EQ(pullModeInfo.terminalAddress.hostName.value, 14);
  EXPECT_EQ(pullModeInfo.terminalAddress.IpAddress.ipVersion.opt, Texts("cedar"));
  EXPECT_EQ(pullModeInfo.portNo, Range(1, 15));
  EXPECT_EQ(pullModeInfo.userName, Range(1, 16));
  EXPECT_EQ(pullModeInfo.passWord, Range(1, 17));

  const auto& ipc = cap.ipcList.ipc;
  EXPECT_EQ(ipc.IPCType.opt, Texts("elm"));
  EXPECT_EQ(ipc.ipcAddress.addressingFormatType.opt, Texts("fir"));
  EXPECT_EQ(ipc.ipcAddress.ipAddress.ipVersion.opt, Texts("hazel"));
  EXPECT_EQ(ipc.portNo, Range(1, 19));
  EXPECT_EQ(ipc.userName, Range(1, 20));
  EXPECT_EQ(ipc.passWord, Range(1, 21));
  SurvivesDamage<TerminalAbility>(kTerminalAbility);
}

TEST(TerminalAbility, ReadsTheFirstElementOfACompactReply) {
  EXPECT_EQ(
      TerminalAbility(R"(<Terminals><terminalName max="32"/></Terminals>)").terminalName.value, 32);
}

constexpr char kTerminalGroupAbility[] = R"(<TerminalGroups>
  <groupName max="11"/>
  <TerminalNoList size="12"/>
</TerminalGroups>)";

TEST(TerminalGroupAbility, IsRead) {
  const TerminalGroupAbility cap(kTerminalGroupAbility);

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(cap.groupName.value, 11);
  EXPECT_EQ(cap.terminalNoList.value, 12);
  SurvivesDamage<TerminalGroupAbility>(kTerminalGroupAbility);
}

constexpr char kAdbDebugAbility[] = R"(<AdbDebug>
  <enable opt="ash"/>
  <secretKey min="1" max="11"/>
</AdbDebug>)";

TEST(AdbDebugAbility, IsRead) {
  const AdbDebugAbility cap(kAdbDebugAbility);

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(cap.enable.opt, Texts("ash"));
  EXPECT_EQ(cap.secretKey, Range(1, 11));
  SurvivesDamage<AdbDebugAbility>(kAdbDebugAbility);
}

constexpr char kControlParam[] = R"(<ControlParam>
  <operateType opt="ash"/>
  <InsertInfo>
    <insertType opt="birch"/>
    <MaterialInfo>
      <materialNo>11</materialNo>
      <playMode opt="cedar"/>
      <countNum min="1" max="12"/>
      <playDuration min="1" max="13"/>
      <playEndTime>elm</playEndTime>
    </MaterialInfo>
    <ProgramInfo>
      <programNo>14</programNo>
      <playMode opt="fir"/>
      <countNum min="1" max="15"/>
      <playDuration min="1" max="16"/>
      <playEndTime>hazel</playEndTime>
    </ProgramInfo>
    <coordinateType opt="larch"/>
    <Position>
      <positionX>17</positionX>
      <positionY>18</positionY>
      <height>19</height>
      <width>20</width>
    </Position>
    <InsertEffect>
      <CharactersEffect><fontSize min="1" max="21"/></CharactersEffect>
      <pageTime min="1" max="22"/>
      <scrollSpeed min="1" max="23"/>
    </InsertEffect>
  </InsertInfo>
  <PlanCtrlParam><planType opt="maple"/><enabled>true</enabled></PlanCtrlParam>
  <targetType opt="oak"/>
  <TerminalNoList><terminalNo>24</terminalNo></TerminalNoList>
  <GroupNoList><groupNo>25</groupNo></GroupNoList>
</ControlParam>)";

TEST(ControlParam, IsRead) {
  ControlParam cap;
  cap.Parse(kControlParam);

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(cap.operateType.opt, Texts("ash"));
  EXPECT_EQ(cap.planCtrlParam.planType.opt, Texts("maple"));
  EXPECT_TRUE(cap.planCtrlParam.enabled);
  EXPECT_EQ(cap.targetType.opt, Texts("oak"));
  EXPECT_EQ(cap.terminalNoList.terminalNo, 24);
  EXPECT_EQ(cap.groupNoList.groupNo, 25);

  const auto& insertInfo = cap.insertInfo;
  EXPECT_EQ(insertInfo.insertType.opt, Texts("birch"));
  EXPECT_EQ(insertInfo.coordinateType.opt, Texts("larch"));
  EXPECT_EQ(insertInfo.insertEffect.charactersEffect.fontSize, Range(1, 21));
  EXPECT_EQ(insertInfo.insertEffect.pageTime, Range(1, 22));
  EXPECT_EQ(insertInfo.insertEffect.scrollSpeed, Range(1, 23));

  const auto& materialInfo = insertInfo.materialInfo;
  EXPECT_EQ(materialInfo.materialNo, 11);
  EXPECT_EQ(materialInfo.playMode.opt, Texts("cedar"));
  EXPECT_EQ(materialInfo.countNum, Range(1, 12));
  EXPECT_EQ(materialInfo.playDuration, Range(1, 13));
  EXPECT_EQ(materialInfo.playEndTime.value, "elm");

  const auto& programInfo = insertInfo.programInfo;
  EXPECT_EQ(programInfo.programNo, 14);
  EXPECT_EQ(programInfo.playMode.opt, Texts("fir"));
  EXPECT_EQ(programInfo.countNum, Range(1, 15));
  EXPECT_EQ(programInfo.playDuration, Range(1, 16));
  EXPECT_EQ(programInfo.playEndTime.value, "hazel");

  const auto& position = insertInfo.position;
  EXPECT_EQ(position.positionX, 17);
  EXPECT_EQ(position.positionY, 18);
  EXPECT_EQ(position.height, 19);
  EXPECT_EQ(position.width, 20);

  // Their values are read, but nothing marks these four records.
  EXPECT_FALSE(position.present);
  EXPECT_FALSE(insertInfo.insertEffect.present);
  EXPECT_FALSE(cap.terminalNoList.present);
  EXPECT_FALSE(cap.groupNoList.present);
  SurvivesDamage<ControlParam>(kControlParam);
}

TEST(ControlParam, IsNotPresentThroughNumbersFlagsOrNestedRecords) {
  ControlParam cap;
  cap.Parse(R"(<ControlParam>
    <InsertInfo>
      <MaterialInfo><materialNo>4</materialNo></MaterialInfo>
      <ProgramInfo><playMode opt="byCount"/></ProgramInfo>
      <Position><width>5</width></Position>
      <InsertEffect><pageTime min="1" max="9"/></InsertEffect>
    </InsertInfo>
    <PlanCtrlParam><enabled>1</enabled></PlanCtrlParam>
    <TerminalNoList><terminalNo>6</terminalNo></TerminalNoList>
    <GroupNoList><groupNo>7</groupNo></GroupNoList>
  </ControlParam>)");

  EXPECT_FALSE(cap.insertInfo.materialInfo.present);
  EXPECT_TRUE(cap.insertInfo.programInfo.present);
  EXPECT_FALSE(cap.insertInfo.present);
  EXPECT_FALSE(cap.planCtrlParam.present);
  EXPECT_FALSE(cap.present);
}

constexpr char kBatchTerminalAbilitys[] = R"(<BatchTerminalConfig>
  <cfgType opt="ash"/>
  <volume min="1" max="11"/>
  <autoLightEnable opt="birch"/>
  <lightMode opt="0,1,2"/>
  <backLightLevel min="1" max="12"/>
  <bootLogoEnabled>true</bootLogoEnabled>
  <DefaultSchedule>
    <scheduleId>13</scheduleId>
    <scheduleName>cedar</scheduleName>
    <enable opt="elm"/>
  </DefaultSchedule>
  <PasswordCfg><oldPwd min="1" max="14"/><newPwd min="1" max="15"/></PasswordCfg>
  <TemperatureCfg>
    <enabled opt="true,false"/>
    <securityValue><Min>1</Min><Max>16</Max></securityValue>
    <protectValue><Min>1</Min><Max>17</Max></protectValue>
  </TemperatureCfg>
  <targetType opt="fir"/>
  <TerminalNoList size="18"><terminalNo>19</terminalNo></TerminalNoList>
  <TerminalGroupNoList size="20"><terminalGroupNo>21</terminalGroupNo></TerminalGroupNoList>
  <OrgNoList size="22"><orgNo>23</orgNo></OrgNoList>
</BatchTerminalConfig>)";

TEST(BatchTerminalAbilitys, IsRead) {
  batchterminalset::BatchTerminalAbilitys cap;
  cap.Parse(kBatchTerminalAbilitys);

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(cap.cfgType.opt, Texts("ash"));
  EXPECT_EQ(cap.volume, Range(1, 11));
  EXPECT_EQ(cap.autoLightEnable.opt, Texts("birch"));
  EXPECT_EQ(cap.lightMode.opt, List(0, 1, 2));
  EXPECT_EQ(cap.backLightLevel, Range(1, 12));
  EXPECT_TRUE(cap.bootLogoEnabled.value);
  EXPECT_EQ(cap.defaultSchedule.scheduleId.value, 13);
  EXPECT_EQ(cap.defaultSchedule.scheduleName.value, "cedar");
  EXPECT_EQ(cap.defaultSchedule.enable.opt, Texts("elm"));
  EXPECT_EQ(cap.passwordCfg.oldPwd, Range(1, 14));
  EXPECT_EQ(cap.passwordCfg.newPwd, Range(1, 15));
  EXPECT_EQ(cap.temperatureCfg.enabled.opt, List(true, false));
  EXPECT_EQ(cap.temperatureCfg.securityValue, Range(1, 16));
  EXPECT_EQ(cap.temperatureCfg.protectValue, Range(1, 17));
  EXPECT_EQ(cap.targetType.opt, Texts("fir"));
  EXPECT_EQ(cap.terminalNoList.size.value, 18);
  EXPECT_EQ(cap.terminalNoList.terminalNo.value, 19);
  EXPECT_EQ(cap.terminalGroupNoList.size.value, 20);
  EXPECT_EQ(cap.terminalGroupNoList.terminalGroupNo.value, 21);
  EXPECT_EQ(cap.orgNoList.size.value, 22);
  EXPECT_EQ(cap.orgNoList.orgNo.value, 23);
  SurvivesDamage<batchterminalset::BatchTerminalAbilitys>(kBatchTerminalAbilitys);
}

constexpr char kTerminalConfigAbility[] = R"(<TerminalConfig>
  <PlayerParam><volume min="1" max="11"/></PlayerParam>
  <ScreenParam>
    <autoLightEnable opt="ash"/>
    <lightMode opt="0,1,2"/>
    <backLightLevel min="1" max="12"/>
    <bootLogoEnabled>true</bootLogoEnabled>
  </ScreenParam>
  <DefaultSchedule><scheduleId>13</scheduleId></DefaultSchedule>
  <PasswordCfg><oldPwd min="1" max="14"/></PasswordCfg>
  <TemperatureCfg><enabled opt="true,false"/></TemperatureCfg>
</TerminalConfig>)";

TEST(TerminalConfigAbility, IsRead) {
  batchterminalset::TerminalConfigAbility cap;
  cap.Parse(kTerminalConfigAbility);

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(cap.playerParam.volume, Range(1, 11));
  EXPECT_EQ(cap.defaultSchedule.scheduleId.value, 13);
  EXPECT_EQ(cap.passwordCfg.oldPwd, Range(1, 14));
  EXPECT_EQ(cap.temperatureCfg.enabled.opt, List(true, false));

  const auto& screenParam = cap.screenParam;
  EXPECT_EQ(screenParam.autoLightEnable.opt, Texts("ash"));
  EXPECT_EQ(screenParam.lightMode.opt, List(0, 1, 2));
  EXPECT_EQ(screenParam.backLightLevel, Range(1, 12));
  EXPECT_TRUE(screenParam.bootLogoEnabled.value);
  SurvivesDamage<batchterminalset::TerminalConfigAbility>(kTerminalConfigAbility);
}

constexpr char kBindIPC[] = R"(<BindIPC>
  <TerminalId>11</TerminalId>
  <IPCList size="12">
    <IPC>
      <id min="1" max="13"/>
      <IPCType opt="ash"/>
      <channelNo min="1" max="14"/>
      <IPCAddress>
        <addressingFormatType opt="birch"/>
        <hostName>cedar</hostName>
        <IpAddress>
          <ipVersion opt="elm"/>
          <ipAddress>fir</ipAddress>
          <ipv6Address>hazel</ipv6Address>
        </IpAddress>
      </IPCAddress>
      <portNo min="1" max="15"/>
      <userName min="1" max="16"/>
      <passWord min="1" max="17"/>
      <ipcChannelNo min="1" max="18"/>
      <transmitProtocol opt="larch"/>
      <streamType opt="maple"/>
      <FaceCompareCfg>
        <interorbitalDistance min="1" max="19"/>
        <faceScore min="1" max="20"/>
        <similarity min="1" max="21"/>
        <faceCompareMode opt="oak"/>
        <faceIdentifyMode opt="pine"/>
        <faceIdentifyDuration min="1" max="22"/>
      </FaceCompareCfg>
    </IPC>
  </IPCList>
  <maxChannelNum>23</maxChannelNum>
  <maxSmart>24</maxSmart>
  <maxBuildIn>25</maxBuildIn>
</BindIPC>)";

TEST(BindIPC, IsRead) {
  ipclinkcap::BindIPC cap;
  cap.Parse(kBindIPC);

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(cap.TerminalId.value, 11);
  EXPECT_EQ(cap.IPCList.size.value, 12);
  EXPECT_EQ(cap.maxChannelNum, 23);
  EXPECT_EQ(cap.maxSmart, 24);
  EXPECT_EQ(cap.maxBuildIn, 25);

  const auto& ipc = cap.IPCList.IPC;
  EXPECT_EQ(ipc.id, Range(1, 13));
  EXPECT_EQ(ipc.IPCType.opt, Texts("ash"));
  EXPECT_EQ(ipc.channelNo, Range(1, 14));
  EXPECT_EQ(ipc.IPCAddress.addressingFormatType.opt, Texts("birch"));
  EXPECT_EQ(ipc.IPCAddress.hostName.value, "cedar");
  EXPECT_EQ(ipc.IPCAddress.IpAddress.ipVersion.opt, Texts("elm"));
  EXPECT_EQ(ipc.IPCAddress.IpAddress.ipAddress.value, "fir");
  EXPECT_EQ(ipc.IPCAddress.IpAddress.ipv6Address.value, "hazel");
  EXPECT_EQ(ipc.portNo, Range(1, 15));
  EXPECT_EQ(ipc.userName, Range(1, 16));
  EXPECT_EQ(ipc.passWord, Range(1, 17));
  EXPECT_EQ(ipc.ipcChannelNo, Range(1, 18));
  EXPECT_EQ(ipc.transmitProtocol.opt, Texts("larch"));
  EXPECT_EQ(ipc.streamType.opt, Texts("maple"));

  const auto& faceCompareCfg = ipc.FaceCompareCfg;
  EXPECT_EQ(faceCompareCfg.interorbitalDistance, Range(1, 19));
  EXPECT_EQ(faceCompareCfg.faceScore, Range(1, 20));
  EXPECT_EQ(faceCompareCfg.similarity, Range(1, 21));
  EXPECT_EQ(faceCompareCfg.faceCompareMode.opt, Texts("oak"));
  EXPECT_EQ(faceCompareCfg.faceIdentifyMode.opt, Texts("pine"));
  EXPECT_EQ(faceCompareCfg.faceIdentifyDuration, Range(1, 22));
  SurvivesDamage<ipclinkcap::BindIPC>(kBindIPC);
}

TEST(BindIPC, HasItsOwnDefaultsAndIsNotPresentThroughTheListSize) {
  const ipclinkcap::BindIPC cap(
      XmlFixture(R"(<BindIPC><TerminalId/><IPCList size="4"/></BindIPC>)").Element());

  EXPECT_FALSE(cap.present);
  EXPECT_EQ(cap.IPCList.size.value, 4);
  EXPECT_EQ(List(cap.maxChannelNum, cap.maxSmart, cap.maxBuildIn), List(8, 3, 1));
}

constexpr char kTerminals[] = R"(<Terminals>
  <id>11</id>
  <terminalName max="12"/>
  <terminalRemarks max="13"/>
  <registerType opt="ash"/>
  <thirdPartyType opt="birch"/>
  <PushModeInfo><characteristicCode><Min>1</Min><Max>14</Max></characteristicCode></PushModeInfo>
  <PullModeInfo>
    <TerminalAddress><addressingFormatType opt="cedar"/></TerminalAddress>
    <portNo><Min>1</Min><Max>15</Max></portNo>
    <userName><Min>1</Min><Max>16</Max></userName>
    <passWord><Min>1</Min><Max>17</Max></passWord>
  </PullModeInfo>
  <IPCList><IPC><id min="1" max="18"/></IPC></IPCList>
  <belongGroup>19</belongGroup>
</Terminals>)";

TEST(Terminals, IsRead) {
  const ipclinkcap::Terminals cap(XmlFixture(kTerminals).Element());

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(cap.id.value, 11);
  EXPECT_EQ(cap.terminalName.value, 12);
  EXPECT_EQ(cap.terminalRemarks.value, 13);
  EXPECT_EQ(cap.registerType.opt, Texts("ash"));
  EXPECT_EQ(cap.thirdPartyType.opt, Texts("birch"));
  EXPECT_EQ(cap.PushModeInfo.characteristicCode, Range(1, 14));
  EXPECT_EQ(cap.IPCList.IPC.id, Range(1, 18));
  EXPECT_EQ(cap.belongGroup.value, 19);

  const auto& pullModeInfo = cap.PullModeInfo;
  EXPECT_EQ(pullModeInfo.TerminalAddress.addressingFormatType.opt, Texts("cedar"));
  EXPECT_EQ(pullModeInfo.portNo, Range(1, 15));
  EXPECT_EQ(pullModeInfo.userName, Range(1, 16));
  EXPECT_EQ(pullModeInfo.passWord, Range(1, 17));
  SurvivesDamage<ipclinkcap::Terminals>(kTerminals);
}

TEST(NumberLists, HoldTheirSizeAndFirstNumber) {
  const XmlFixture list(R"(<List size="2">
    <terminalNo>7</terminalNo><terminalNo>70</terminalNo>
    <groupNo>8</groupNo>
    <terminalGroupNo>9</terminalGroupNo>
  </List>)");

  EXPECT_EQ(ipclinkcap::TerminalNoList(list.Element()).size.value, 2);
  EXPECT_EQ(ipclinkcap::TerminalNoList(list.Element()).terminalNo.value, 7);
  EXPECT_EQ(ipclinkcap::GroupNoList(list.Element()).groupNo.value, 8);
  EXPECT_EQ(ipclinkcap::TerminalGroupNoList(list.Element()).terminalGroupNo.value, 9);
}

TEST(NumberLists, AreAbsentWithAnEmptyNumberWhateverTheirSize) {
  ipclinkcap::GroupNoList list(XmlFixture(R"(<GroupNoList size="3"/>)").Element());
  EXPECT_TRUE(list.present);

  list.Parse(XmlFixture(R"(<GroupNoList size="3"><groupNo/></GroupNoList>)").Element());
  EXPECT_FALSE(list.present);
}

constexpr char kTerminalOthers[] = R"(<TerminalOthers>
  <IPCLimitList><IPCLimit><IPCType>ash</IPCType><maxNum>11</maxNum></IPCLimit></IPCLimitList>
</TerminalOthers>)";

TEST(TerminalOthers, IsRead) {
  const ipclinkcap::TerminalOthers cap(XmlFixture(kTerminalOthers).Element());

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(cap.IPCLimitList.IPCLimit.at(0).IPCType, "ash");
  EXPECT_EQ(cap.IPCLimitList.IPCLimit.at(0).maxNum, 11);
  SurvivesDamage(kTerminalOthers, [](const std::string& text) {
    ipclinkcap::TerminalOthers().Parse(XmlFixture(text).Element());
  });
}

TEST(IPCLimitList, IsReplacedAndListsIncompleteLimitsAsAbsent) {
  const XmlFixture incomplete(R"(<IPCLimitList>
    <IPCLimit><IPCType>smart</IPCType></IPCLimit>
    <IPCLimit><maxNum>4</maxNum></IPCLimit>
  </IPCLimitList>)");
  ipclinkcap::IPCLimitList list(incomplete.Element());
  list.Parse(incomplete.Element());

  EXPECT_EQ(list.IPCLimit.size(), 2U);
  EXPECT_FALSE(list.present);
}

}  // namespace
}  // namespace Orvane
