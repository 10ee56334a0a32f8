#include <limits>

#include "Orvane/records/face/FCAdditionInfo.h"
#include "Orvane/records/face/FDnameXmlParseConfig.h"
#include "Orvane/records/face/FaceDataLibraryCfg.h"
#include "Orvane/records/face/FaceDataRecordCfg.h"
#include "Orvane/records/face/PersonnalInfoExtendListConfig.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

using FieldList = PersonnalInfoExtendListConfig;

constexpr char kLibraries[] = R"(<FDLibBaseCfgList>
  <FDLibBaseCfg/>
  <FDLibBaseCfg>
    <id>1</id><FDID>f-1</FDID><name>Staff</name><thresholdValue>70</thresholdValue>
    <customInfo>north</customInfo><faceLibType>ordinary</faceLibType>
  </FDLibBaseCfg>
  <FDLibBaseCfg><other/></FDLibBaseCfg>
</FDLibBaseCfgList>)";

const std::string kFields = R"(<PersonInfoExtendList>
  <PersonInfoExtend>
    <id>2</id><enable>true</enable><name>desk</name><value>12</value>
  </PersonInfoExtend>
  <PersonInfoExtend/><PersonInfoExtend><enable>1</enable></PersonInfoExtend>
</PersonInfoExtendList>)";

const std::string kPerson = R"(<FaceAppendData>
  <bornTime>1990-01-02</bornTime><name>Ada &amp; Co</name><sex>female</sex><province>11</province>
  <city>05</city><certificateType>ID</certificateType><certificateNumber>X1</certificateNumber>)" +
                            kFields + "<phoneNumber>555</phoneNumber></FaceAppendData>";

std::string Body(const std::string& lines) {
  return "<FaceAppendData " + FaceDataRecordCfg::GetVersion() + ">\n" + lines + "</FaceAppendData>";
}

TEST(FaceDataLibrary, FetchersAskAndNeedAPresentRecord) {
  FaceDataLibraryCfg libraries;
  FaceDataRecordCfg person;
  FieldList fields;
  const struct {
    Operation fetch;
    std::string line;
    std::string reply;
  } cases[] = {
      {Into(libraries, FaceDataLibraryCfg::GetFaceDataLibraryCfg),
       "GET /KORVA/Intelligent/FDLib\r\n", kLibraries},
      {[&](unsigned int& error, int userId) {
         return FaceDataRecordCfg::GetFaceDataRecordConfig(person, error, "f-1", "p/2", userId);
       },
       "GET /KORVA/Intelligent/FDLib/f-1/picture/p%2F2", kPerson},
      {Into(fields, FieldList::GetPersonnalInfoExtendListCfg),
       "GET /KORVA/Intelligent/faceContrast/personInfoExtend\r\n", "<PersonInfoExtendList/>"},
      {[&](unsigned int& error, int userId) {
         return FieldList::GetPersonnalInfoExtendFDCfg("f-1", fields, error, userId);
       },
       "GET /KORVA/Intelligent/faceContrast/personInfoExtend/FDID/f-1", kFields},
  };
  for (const auto& [fetch, line, reply] : cases) {
    SCOPED_TRACE(line);
    const Observed seen = Answered(fetch, reply);
    EXPECT_TRUE(seen.result);
    EXPECT_EQ(seen.Sent().line, line);
    EXPECT_EQ(Answered(fetch, "<FDLibBaseCfgList/>").error, 23U);
    ExpectGrowth(fetch, {.step = 16384, .extendedErrors = true});
  }
  EXPECT_EQ(ExpectGrowth(cases[0].fetch, {.step = 16384, .limit = 16384000, .extendedErrors = true})
                .debugs,
            Texts("[zepwirl]failure to CCapabilityApp::GetFaceDataLibraryCfg, userID = [user], "
                  "error code = [43]"));
}

TEST(FaceDataLibraryCfg, ListsTheLibraries) {
  const FaceDataLibraryCfg list(kLibraries);

  ASSERT_EQ(list.libraries.size(), 2U);
  const FDLibBaseCfg& staff = list.libraries[0];
  EXPECT_EQ(List(staff.id, staff.thresholdValue), List(1, 70));
  EXPECT_EQ(Texts(staff.fdid, staff.name, staff.customInfo, staff.faceLibType),
            Texts("f-1", "Staff", "north", "ordinary"));
  EXPECT_FALSE(list.libraries[1].present);
  SurvivesDamage<FaceDataLibraryCfg>(kLibraries);
}

TEST(FaceDataRecordCfg, IsReadAndSentBack) {
  FaceDataRecordCfg person(kPerson);
  const auto& fields = person.personInfoExtendList.fields;
  ASSERT_EQ(fields.size(), 2U);
  EXPECT_EQ(fields[0].name, "desk");
  EXPECT_EQ(List(fields[0].enable, fields[1].enable), List(true, false));
  EXPECT_EQ(person.phoneNumber, "");

  person.phoneNumber = "556";
  person.sendPhoneNumber = person.sendCertificateNumber = true;
  const Operation set = [&](unsigned int& error, int userId) {
    return FaceDataRecordCfg::SetFaceDataRecordConfig(person, error, "f-1", "p-2", userId);
  };
  const Observed seen = Answered(set, "");

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().line, "PUT /KORVA/Intelligent/FDLib/f-1/picture/p-2");
  EXPECT_EQ(seen.Sent().body, Body(R"(<bornTime>1990-01-02</bornTime>
<name>Ada &amp; Co</name>
<sex>female</sex>
<province>11</province>
<city>05</city>
<certificateType>ID</certificateType>
<certificateNumber>X1</certificateNumber>
<PersonInfoExtendList>
<PersonInfoExtend>
<id>2</id>
<enable>true</enable>
<value>12</value>
</PersonInfoExtend>
<PersonInfoExtend>
<id>-1</id>
<enable>true</enable>
<value></value>
</PersonInfoExtend>
</PersonInfoExtendList>
<phoneNumber>556</phoneNumber>
)"));
  ExpectGrowth(set, {.step = 16384, .extendedErrors = true});
  SurvivesDamage<FaceDataRecordCfg>(kPerson);
}

TEST(FaceDataRecordCfg, LeavesOutWhatIsUnknownOrNotWanted) {
  FaceDataRecordCfg person;
  person.sex = person.certificateType = "unlimited";
  person.certificateNumber = person.phoneNumber = person.city = "05";
  for (const char* province : {"", "UnKnow", "00"}) {
    person.province = province;
    EXPECT_EQ(FaceDataRecordCfg::StructToXML(person), Body("<name></name>\n")) << province;
  }

  person.province = "11";
  person.city = "UnKnow";
  EXPECT_EQ(FaceDataRecordCfg::StructToXML(person),
            Body("<name></name>\n<province>11</province>\n"));
}

TEST(FaceDataRecordCfg, DeletesOnePersonAndReportsAFailure) {
  const auto remove = [](const char* person) -> Operation {
    return [person](unsigned int& error, int userId) {
      return FaceDataRecordCfg::DeleteFaceDataRecordConfig(error, "f-1", person, userId);
    };
  };
  const Observed seen = Answered(remove("p-2"), "");
  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().line, "DELETE /KORVA/Intelligent/FDLib/f-1/picture/p-2");
  EXPECT_EQ(seen.Sent().replyBufferSize, 0U);

  const Observed refused = Refused(remove("p-2"), 1000);
  EXPECT_FALSE(refused.result);
  EXPECT_EQ(refused.error, 1000U);
  EXPECT_EQ(refused.lastError.code, 1000);
  EXPECT_TRUE(Answered(remove(".."), "").requests.empty()) << "that would be the whole library";
}

TEST(PersonnalInfoExtendListConfig, AppendsJsonUpToTheFirstBadField) {
  constexpr char kJson[] = R"([{"id": 3, "enable": true, "name": "car", "value": "red"},
                               {"id": "4"}, {"id": 5}])";
  FieldList list(kFields);
  list.parseJson(JsonFixture(kJson).Value());

  ASSERT_EQ(list.fields.size(), 3U);
  EXPECT_EQ(List(list.fields[0].id, list.fields[1].id, list.fields[2].id), List(2, 0, 3));
  EXPECT_TRUE(list.fields[2].present && list.fields[2].enable);
  EXPECT_EQ(Texts(list.fields[2].name, list.fields[2].value), Texts("car", "red"));

  FieldList none;
  none.parseJson(JsonFixture(R"({"first": {"id": 1}})").Value());
  EXPECT_TRUE(none.present && none.fields.empty());
  SurvivesDamage<FieldList>(kFields);
  SurvivesDamage(kJson,
                 [](const std::string& text) { FieldList().parseJson(JsonFixture(text).Value()); });
}

TEST(FDnameXmlParseConfig, ReadsADescription) {
  constexpr char kDescription[] = R"(<FDDescription>
    <name>Staff</name><phoneNumber>555</phoneNumber><prompt>Hello</prompt>
    <provinceName>North</provinceName><cityName>Port</cityName></FDDescription>)";
  const FDnameXmlParseConfig library(kDescription);

  EXPECT_TRUE(library.present);
  EXPECT_EQ(Texts(library.name, library.phoneNumber, library.prompt, library.provinceName,
                  library.cityName),
            Texts("Staff", "555", "Hello", "North", "Port"));
  SurvivesDamage<FDnameXmlParseConfig>(kDescription);
}

TEST(FCAdditionInfo, IsPresentOnlyThroughItsFlags) {
  constexpr char kInfo[] = R"(<FCAdditionInfo>
    <faceExpression>calm</faceExpression><beard>no</beard><race>unknown</race><hat>yes</hat>
    <faceSnapThermometryEnabled>true</faceSnapThermometryEnabled>
    <currTemperature>38.5</currTemperature><isAbnomalTemperature>true</isAbnomalTemperature>
    <thermometryUnit>celsius</thermometryUnit><highAlarmTemperature>37.55</highAlarmTemperature>
  </FCAdditionInfo>)";
  const FCAdditionInfo info(kInfo);

  EXPECT_EQ(Texts(info.faceExpression, info.beard, info.race, info.hat, info.thermometryUnit),
            Texts("calm", "no", "unknown", "yes", "celsius"));
  EXPECT_TRUE(info.present && info.faceSnapThermometryEnabled && info.isAbnomalTemperature);
  EXPECT_EQ(info.currTemperature, 38.5);
  EXPECT_EQ(info.highAlarmTemperature, 37.55F);

  const FCAdditionInfo looks("<FCAdditionInfo><hat>no</hat></FCAdditionInfo>");
  EXPECT_FALSE(looks.present);
  EXPECT_EQ(looks.currTemperature, 36.8);

  // The alarm temperature is converted as a double, so a text past a float's range is infinite.
  const FCAdditionInfo extreme(
      "<FCAdditionInfo><highAlarmTemperature>-1e60</highAlarmTemperature></FCAdditionInfo>");
  EXPECT_EQ(extreme.highAlarmTemperature, -std::numeric_limits<float>::infinity());
  SurvivesDamage<FCAdditionInfo>(kInfo);
}

}  // namespace
}  // namespace Orvane
