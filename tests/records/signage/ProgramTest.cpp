#include "Orvane/records/signage/MaterialAbility.h"
#include "Orvane/records/signage/OtherParamCap.h"
#include "Orvane/records/signage/PlaySchedule.h"
#include "Orvane/records/signage/Program.h"
#include "Orvane/records/signage/SearchProfiles.h"
#include "Orvane/records/signage/TemplateCap.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kMaterialAbility[] = R"(<Material>
  <materialName max="11"/>
  <materialRemarks max="12"/>
  <materialType opt="ash"/>
  <approveState opt="birch"/>
  <approveRemarks max="13"/>
  <shareProperty opt="cedar"/>
  <uploadUser max="14"/>
  <StaticMaterial>
    <staticMaterialType opt="elm"/>
    <picFormat opt="fir"/>
    <flashFormat opt="hazel"/>
    <audioFormat opt="larch"/>
    <videoFormat opt="maple"/>
    <documentFormat opt="oak"/>
    <pptFormat opt="pine"/>
    <docFormat opt="rowan"/>
    <excelFormat opt="spruce"/>
    <pdfFormat opt="teak"/>
    <webFormat opt="willow"/>
    <appFormat opt="yew"/>
    <fileSize max="4294967296"/>
    <duration max="15"/>
  </StaticMaterial>
  <DynamicMaterial>
    <dynamicMaterialType opt="alder"/>
    <webUrl min="1" max="16"/>
    <rssUrl min="1" max="17"/>
    <picUrl min="1" max="18"/>
    <RealStream>
      <destionType opt="beech"/>
      <streamMediaUrl min="1" max="19"/>
      <NormalIPC>
        <IpAddress><ipVersion opt="holly"/></IpAddress>
        <portNo min="1" max="20"/>
        <channelNo min="1" max="21"/>
        <userName max="22"/>
        <passWord max="23"/>
        <transmitProtocol opt="lime"/>
        <streamType opt="plum"/>
      </NormalIPC>
    </RealStream>
    <GeneralData><SrcAddress><ipVersion opt="aspen"/></SrcAddress></GeneralData>
  </DynamicMaterial>
</Material>)";

TEST(MaterialAbility, IsRead) {
  const MaterialAbility cap(kMaterialAbility);

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(cap.materialName.value, 11);
  EXPECT_EQ(cap.materialRemarks.value, 12);
  EXPECT_EQ(cap.materialType.opt, Texts("ash"));
  EXPECT_EQ(cap.approveState.opt, Texts("birch"));
  EXPECT_EQ(cap.approveRemarks.value, 13);
  EXPECT_EQ(cap.shareProperty.opt, Texts("cedar"));
  EXPECT_EQ(cap.uploadUser.value, 14);

  const auto& staticMaterial = cap.StaticMaterial;
  EXPECT_EQ(staticMaterial.staticMaterialType.opt, Texts("elm"));
  EXPECT_EQ(staticMaterial.picFormat.opt, Texts("fir"));
  EXPECT_EQ(staticMaterial.flashFormat.opt, Texts("hazel"));
  EXPECT_EQ(staticMaterial.audioFormat.opt, Texts("larch"));
  EXPECT_EQ(staticMaterial.videoFormat.opt, Texts("maple"));
  EXPECT_EQ(staticMaterial.documentFormat.opt, Texts("oak"));
  EXPECT_EQ(staticMaterial.pptFormat.opt, Texts("pine"));
  EXPECT_EQ(staticMaterial.docFormat.opt, Texts("rowan"));
  EXPECT_EQ(staticMaterial.excelFormat.opt, Texts("spruce"));
  EXPECT_EQ(staticMaterial.pdfFormat.opt, Texts("teak"));
  EXPECT_EQ(staticMaterial.webFormat.opt, Texts("willow"));
  EXPECT_EQ(staticMaterial.appFormat.opt, Texts("yew"));
  EXPECT_EQ(staticMaterial.fileSize.value, 4294967296);
  EXPECT_EQ(staticMaterial.duration.value, 15);

  const auto& dynamicMaterial = cap.DynamicMaterial;
  EXPECT_EQ(dynamicMaterial.dynamicMaterialType.opt, Texts("alder"));
  EXPECT_EQ(dynamicMaterial.webUrl, Range(1, 16));
  EXPECT_EQ(dynamicMaterial.rssUrl, Range(1, 17));
  EXPECT_EQ(dynamicMaterial.picUrl, Range(1, 18));
  EXPECT_EQ(dynamicMaterial.RealStream.destionType.opt, Texts("beech"));
  EXPECT_EQ(dynamicMaterial.RealStream.streamMediaUrl, Range(1, 19));
  EXPECT_EQ(dynamicMaterial.GeneralData.SrcAddress.ipVersion.opt, Texts("aspen"));

  const auto& camera = dynamicMaterial.RealStream.NormalIPC;
  EXPECT_EQ(camera.IpAddress.ipVersion.opt, Texts("holly"));
  EXPECT_EQ(camera.portNo, Range(1, 20));
  EXPECT_EQ(camera.channelNo, Range(1, 21));
  EXPECT_EQ(camera.userName.value, 22);
  EXPECT_EQ(camera.passWord.value, 23);
  EXPECT_EQ(camera.transmitProtocol.opt, Texts("lime"));
  EXPECT_EQ(camera.streamType.opt, Texts("plum"));
  SurvivesDamage<MaterialAbility>(kMaterialAbility);
}

TEST(MaterialAbility, ReadsACompactReplyAndARepeatedShareProperty) {
  const MaterialAbility cap(R"(<Material><materialName max="32"/><shareProperty opt="public"/>)"
                            R"(<uploadUser max="16"/><shareProperty opt="private"/></Material>)");

  EXPECT_EQ(cap.materialName.value, 32);
  EXPECT_EQ(cap.shareProperty.opt, Texts("private"));
}

constexpr char kAddress[] = R"(<Address>
  <addressingFormatType opt="ash"/>
  <hostName max="11"/>
  <IpAddress><ipVersion opt="birch"/></IpAddress>
  <portNo min="1" max="12"/>
</Address>)";

TEST(Address, IsRead) {
  const Address cap(XmlFixture(kAddress).Element());

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(cap.addressingFormatType.opt, Texts("ash"));
  EXPECT_EQ(cap.hostName.value, 11);
  EXPECT_EQ(cap.IpAddress.ipVersion.opt, Texts("birch"));
  EXPECT_EQ(cap.portNo, Range(1, 12));
  SurvivesDamage<Address>(kAddress);
}

constexpr char kProgram[] = R"(<Program>
  <id>11</id>
  <programName max="12"/>
  <programRemarks max="13"/>
  <shareProperty opt="ash"/>
  <approveState opt="birch"/>
  <approveRemarks max="14"/>
  <programType opt="cedar"/>
  <orgNo>15</orgNo>
  <Resolution>
    <resolutionName opt="elm"/>
    <imageWidth min="1" max="16"/>
    <imageHeight min="1" max="17"/>
  </Resolution>
  <PageList size="18"/>
  <coordinateType opt="fir"/>
</Program>)";

TEST(Program, IsRead) {
  const Program cap(kProgram);

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(cap.id, 11);
  EXPECT_EQ(cap.programName.value, 12);
  EXPECT_EQ(cap.programRemarks.value, 13);
  EXPECT_EQ(cap.shareProperty.opt, Texts("ash"));
  EXPECT_EQ(cap.approveState.opt, Texts("birch"));
  EXPECT_EQ(cap.approveRemarks.value, 14);
  EXPECT_EQ(cap.programType.opt, Texts("cedar"));
  EXPECT_EQ(cap.orgNo, 15);
  EXPECT_EQ(cap.Resolution.resolutionName.opt, Texts("elm"));
  EXPECT_EQ(cap.Resolution.imageWidth, Range(1, 16));
  EXPECT_EQ(cap.Resolution.imageHeight, Range(1, 17));
  EXPECT_EQ(cap.PageList.value, 18);
  EXPECT_EQ(cap.coordinateType.opt, Texts("fir"));
  SurvivesDamage<Program>(kProgram);
}

TEST(Program, KeepsItsSentinelsAndTakesTheLaterRemarks) {
  const Program cap(R"(<Program><approveRemarks max="8"/><approveRemarks max="9"/></Program>)");

  EXPECT_EQ(cap.id, -1);
  EXPECT_EQ(cap.orgNo, -1);
  EXPECT_EQ(cap.approveRemarks.value, 9);
}

constexpr char kPlaySchedule[] = R"(<PlaySchedule>
  <id>11</id>
  <scheduleName max="12"/>
  <scheduleRemarks max="13"/>
  <approveState opt="ash"/>
  <approveRemarks max="14"/>
  <scheduleType opt="birch"/>
  <shareProperty opt="cedar"/>
  <DailySchedule><PlaySpanList size="15"/></DailySchedule>
  <WeeklySchedule>
    <DayList size="16">
      <Day><id>17</id><dayOfWeek opt="elm"/><PlaySpanList size="18"/></Day>
    </DayList>
  </WeeklySchedule>
  <LoopSchedule><ProgramNoList size="19"/><LoopTimeSpanList size="20"/></LoopSchedule>
  <SelfDefineSchedule><SelfDefineList size="21"/></SelfDefineSchedule>
</PlaySchedule>)";

TEST(PlaySchedule, IsRead) {
  const PlaySchedule cap(kPlaySchedule);

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(cap.id, 11);
  EXPECT_EQ(cap.scheduleName.value, 12);
  EXPECT_EQ(cap.scheduleRemarks.value, 13);
  EXPECT_EQ(cap.approveState.opt, Texts("ash"));
  EXPECT_EQ(cap.approveRemarks.value, 14);
  EXPECT_EQ(cap.scheduleType.opt, Texts("birch"));
  EXPECT_EQ(cap.shareProperty.opt, Texts("cedar"));
  EXPECT_EQ(cap.dailySchedule.playSpanList.value, 15);
  EXPECT_EQ(cap.weeklySchedule.dayListSize.value, 16);
  EXPECT_EQ(cap.weeklySchedule.dayList.day.id, 17);
  EXPECT_EQ(cap.weeklySchedule.dayList.day.dayOfWeek.opt, Texts("elm"));
  EXPECT_EQ(cap.weeklySchedule.dayList.day.playSpanList.value, 18);
  EXPECT_EQ(cap.loopSchedule.programNoList.value, 19);
  EXPECT_EQ(cap.loopSchedule.loopTimeSpanList.value, 20);
  EXPECT_EQ(cap.selfDefineSchedule.selfDefineList.value, 21);
  EXPECT_EQ(List(PlaySchedule().id, Day().id), List(-1, -1));
  SurvivesDamage<PlaySchedule>(kPlaySchedule);
}

constexpr char kTemplateCap[] = R"(<Template>
  <templateName min="1" max="11"/>
  <isSptRelativeFontSize>true</isSptRelativeFontSize>
</Template>)";

TEST(TemplateCap, IsRead) {
  const TemplateCap cap(kTemplateCap);

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(cap.templateName, Range(1, 11));
  EXPECT_TRUE(cap.isSptRelativeFontSize);
  SurvivesDamage<TemplateCap>(kTemplateCap);
}

TEST(TemplateCap, IsNotPresentThroughItsFlag) {
  const TemplateCap cap("<Template><isSptRelativeFontSize>1</isSptRelativeFontSize></Template>");

  EXPECT_TRUE(cap.isSptRelativeFontSize);
  EXPECT_FALSE(cap.present);
}

constexpr char kTemplateSearchCap[] = R"(<TemplateSearchProfile>
  <maxMatchResults min="1" max="11"/>
</TemplateSearchProfile>)";

TEST(TemplateSearchCap, IsRead) {
  const TemplateSearchCap cap(kTemplateSearchCap);

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(cap.maxMatchResults, Range(1, 11));
  SurvivesDamage<TemplateSearchCap>(kTemplateSearchCap);
}

constexpr char kOtherParamCap[] = R"(<OtherParamCap>
  <WindowNumberList>
    <WindowNumber><windowType>ash</windowType><number>11</number></WindowNumber>
  </WindowNumberList>
</OtherParamCap>)";

TEST(OtherParamCap, IsRead) {
  OtherParamCap cap;
  cap.Parse(kOtherParamCap);

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(cap.WindowNumberList.WindowNumber.at(0).windowType, "ash");
  EXPECT_EQ(cap.WindowNumberList.WindowNumber.at(0).number, 11);
  SurvivesDamage<OtherParamCap>(kOtherParamCap);
}

TEST(WindowNumberList, TakesEveryEntryAndAppendsOnEachReading) {
  const XmlFixture document(R"(<WindowNumberList>
    <WindowNumber><windowType>clock</windowType><number>2</number></WindowNumber>
    <Other/>
    <WindowNumber/>
  </WindowNumberList>)");
  WindowNumberList list(document.Element());
  ASSERT_EQ(list.WindowNumber.size(), 2U);
  EXPECT_EQ(list.WindowNumber[0].windowType, "clock");
  EXPECT_EQ(list.WindowNumber[0].number, 2);
  EXPECT_EQ(list.WindowNumber[1].windowType, "");
  EXPECT_EQ(list.WindowNumber[1].number, 0);
  EXPECT_TRUE(list.present);

  list.Parse(document.Element());
  EXPECT_EQ(list.WindowNumber.size(), 4U);

  // Only an entry of the reading itself makes the list present.
  WindowNumberList held;
  held.WindowNumber.emplace_back();
  held.Parse(XmlFixture("<WindowNumberList><Other/></WindowNumberList>").Element());
  EXPECT_FALSE(held.present);
}

constexpr char kMaterialSearchAbility[] = R"(<MaterialSearchProfile>
  <maxTimeSpansNum>11</maxTimeSpansNum>
  <maxMatchResults>12</maxMatchResults>
  <maxSearchTimeout>13</maxSearchTimeout>
  <maxConcurrentSearches>14</maxConcurrentSearches>
  <approveState opt="ash"/>
  <materialType opt="birch"/>
  <staticMaterialType opt="cedar"/>
  <dynamicMaterialType opt="elm"/>
  <realStreamType opt="fir"/>
  <shareProperty opt="hazel"/>
  <isSupportUploader opt="larch"/>
  <isSupportMaterialName opt="maple"/>
  <isSupportMaterialNameLike opt="oak"/>
  <isSupportMaterialRemarksLike opt="pine"/>
  <isSupportOrgName opt="rowan"/>
  <isSupportSubOrg opt="spruce"/>
  <isSupportSort opt="teak"/>
  <isSupportKeyword opt="willow"/>
  <generalDataType opt="yew"/>
  <streamDataType opt="alder"/>
</MaterialSearchProfile>)";

TEST(MaterialSearchAbility, IsRead) {
  const MaterialSearchAbility cap(kMaterialSearchAbility);

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(cap.maxTimeSpansNum, 11);
  EXPECT_EQ(cap.maxMatchResults, 12);
  EXPECT_EQ(cap.maxSearchTimeout, 13);
  EXPECT_EQ(cap.maxConcurrentSearches, 14);
  EXPECT_EQ(cap.approveState.opt, Texts("ash"));
  EXPECT_EQ(cap.materialType.opt, Texts("birch"));
  EXPECT_EQ(cap.staticMaterialType.opt, Texts("cedar"));
  EXPECT_EQ(cap.dynamicMaterialType.opt, Texts("elm"));
  EXPECT_EQ(cap.realStreamType.opt, Texts("fir"));
  EXPECT_EQ(cap.shareProperty.opt, Texts("hazel"));
  EXPECT_EQ(cap.isSupportUploader.opt, Texts("larch"));
  EXPECT_EQ(cap.isSupportMaterialName.opt, Texts("maple"));
  EXPECT_EQ(cap.isSupportMaterialNameLike.opt, Texts("oak"));
  EXPECT_EQ(cap.isSupportMaterialRemarksLike.opt, Texts("pine"));
  EXPECT_EQ(cap.isSupportOrgName.opt, Texts("rowan"));
  EXPECT_EQ(cap.isSupportSubOrg.opt, Texts("spruce"));
  EXPECT_EQ(cap.isSupportSort.opt, Texts("teak"));
  EXPECT_EQ(cap.isSupportKeyword.opt, Texts("willow"));
  EXPECT_EQ(cap.generalDataType.opt, Texts("yew"));
  EXPECT_EQ(cap.streamDataType.opt, Texts("alder"));
  SurvivesDamage<MaterialSearchAbility>(kMaterialSearchAbility);
}

constexpr char kProgramSearchAbility[] = R"(<ProgramSearchProfile>
  <maxTimeSpansNum>11</maxTimeSpansNum>
  <maxMatchResults>12</maxMatchResults>
  <maxSearchTimeout>13</maxSearchTimeout>
  <maxConcurrentSearches>14</maxConcurrentSearches>
  <approveState opt="ash"/>
  <shareProperty opt="birch"/>
  <isSupportUploader>true</isSupportUploader>
  <isSupportResolution>true</isSupportResolution>
  <isSptSearchByID>true</isSptSearchByID>
</ProgramSearchProfile>)";

TEST(ProgramSearchAbility, IsRead) {
  const ProgramSearchAbility cap(kProgramSearchAbility);

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(cap.maxTimeSpansNum, 11);
  EXPECT_EQ(cap.maxMatchResults, 12);
  EXPECT_EQ(cap.maxSearchTimeout, 13);
  EXPECT_EQ(cap.maxConcurrentSearches, 14);
  EXPECT_EQ(cap.approveState.opt, Texts("ash"));
  EXPECT_EQ(cap.shareProperty.opt, Texts("birch"));
  EXPECT_TRUE(cap.isSupportUploader);
  EXPECT_TRUE(cap.isSupportResolution);
  EXPECT_TRUE(cap.isSptSearchByID);
  SurvivesDamage<ProgramSearchAbility>(kProgramSearchAbility);
}

constexpr char kTerminalSearchAbility[] = R"(<TerminalSearchProfile>
  <maxTimeSpansNum>11</maxTimeSpansNum>
  <maxMatchResults>12</maxMatchResults>
  <maxSearchTimeout>13</maxSearchTimeout>
  <maxConcurrentSearches>14</maxConcurrentSearches>
  <isSupportTerminalName opt="ash"/>
  <isSupportTerminalNameLike opt="birch"/>
  <isSupportTerminalRemarks opt="cedar"/>
  <isSupportOrgName opt="elm"/>
  <isSupportSoftwareVersion opt="fir"/>
  <onlineState opt="hazel"/>
  <publishState opt="larch"/>
  <insertState opt="maple"/>
  <playState opt="oak"/>
  <terminalType opt="pine"/>
  <isSupportSubOrg opt="rowan"/>
  <isSupportSort opt="spruce"/>
  <isSupportKeyword opt="teak"/>
</TerminalSearchProfile>)";

TEST(TerminalSearchAbility, IsRead) {
  const TerminalSearchAbility cap(kTerminalSearchAbility);

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(cap.maxTimeSpansNum, 11);
  EXPECT_EQ(cap.maxMatchResults, 12);
  EXPECT_EQ(cap.maxSearchTimeout, 13);
  EXPECT_EQ(cap.maxConcurrentSearches, 14);
  EXPECT_EQ(cap.isSupportTerminalName.opt, Texts("ash"));
  EXPECT_EQ(cap.isSupportTerminalNameLike.opt, Texts("birch"));
  EXPECT_EQ(cap.isSupportTerminalRemarks.opt, Texts("cedar"));
  EXPECT_EQ(cap.isSupportOrgName.opt, Texts("elm"));
  EXPECT_EQ(cap.isSupportSoftwareVersion.opt, Texts("fir"));
  EXPECT_EQ(cap.onlineState.opt, Texts("hazel"));
  EXPECT_EQ(cap.publishState.opt, Texts("larch"));
  EXPECT_EQ(cap.insertState.opt, Texts("maple"));
  EXPECT_EQ(cap.playState.opt, Texts("oak"));
  EXPECT_EQ(cap.terminalType.opt, Texts("pine"));
  EXPECT_EQ(cap.isSupportSubOrg.opt, Texts("rowan"));
  EXPECT_EQ(cap.isSupportSort.opt, Texts("spruce"));
  EXPECT_EQ(cap.isSupportKeyword.opt, Texts("teak"));
  SurvivesDamage<TerminalSearchAbility>(kTerminalSearchAbility);
}

}  // namespace
}  // namespace Orvane
