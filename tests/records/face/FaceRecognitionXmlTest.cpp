#include "Orvane/core/Errors.h"
#include "Orvane/core/Markup.h"
#include "Orvane/records/face/FCRecognitionSearchDescriptionXML.h"
#include "Orvane/records/face/FCRecognitionSearchResultXML.h"
#include "Orvane/records/face/FCRecognitionTargetsListXML.h"
#include "Orvane/records/face/FaceDataSearch.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kSnapshots[] = R"(<FCSearchResult>
  <searchID>s-1</searchID><responseStatus>true</responseStatus>
  <responseStatusStrg>MORE</responseStatusStrg>
  <numOfMatches>3</numOfMatches><totalMatches>9</totalMatches>
  <MatchList>
    <MatchElement>
      <snapPicURL>/snap</snapPicURL><snapTime>08:00</snapTime><facePicURL>/face</facePicURL>
      <FaceMatchInfoList><FaceMatchInfo/><FaceMatchInfo>
        <FDID>lib</FDID><FDname>Staff</FDname><thresholdValue>70</thresholdValue>
        <bornTime>1990</bornTime><name>Ada</name><sex>female</sex><province>North</province>
        <city>Elm</city><certificateType>ID</certificateType>
        <certificateNumber>c-5</certificateNumber><picURL>/ada</picURL><PID>p-6</PID>
        <PersonInfoExtendList>
          <PersonInfoExtend><id>1</id><value>blue</value></PersonInfoExtend>
        </PersonInfoExtendList>
        <phoneNumber>555</phoneNumber><similarity>0.910</similarity><ageGroup>young</ageGroup>
        <glass>no</glass>
      </FaceMatchInfo></FaceMatchInfoList>
      <monitorName>Gate</monitorName><glass>yes</glass><smile>wide</smile>
      <high_risk_group>none</high_risk_group><similarity>87.5</similarity>
      <Rect><height>0.5</height><width>0.25</width><x>0.125</x><y>0.75</y></Rect>
      <channelID>4</channelID><name>Guest</name><sex>male</sex><ageGroup>old</ageGroup>
      <mask>cloth</mask><faceExpression>calm</faceExpression><beard>short</beard>
      <currTemperature>38.5</currTemperature><isAbnomalTemperature>true</isAbnomalTemperature>
      <thermometryUnit>celsius</thermometryUnit>
    </MatchElement>
    <MatchElement/>
    <MatchElement><isAbnomalTemperature>false</isAbnomalTemperature></MatchElement>
    <MatchElement><snapPicURL>/a</snapPicURL><monitorName/><high_risk_group/></MatchElement>
  </MatchList>
</FCSearchResult>)";

constexpr char kFaces[] = R"(<FaceContrastTargetsList>
  <FaceContrastTarget><Rect><x>3</x></Rect><modeData>QUJD</modeData></FaceContrastTarget>
  <FaceContrastTarget/>
  <FaceContrastTarget> </FaceContrastTarget>
</FaceContrastTargetsList>)";

constexpr char kDescription[] = R"(<Any>
  <searchID>a&amp;b</searchID><searchResultPosition>20</searchResultPosition>
  <maxResults>10</maxResults><snapStartTime>08:00</snapStartTime><snapEndTime>09:00</snapEndTime>
  <faceMatchInfoEnable>yes</faceMatchInfoEnable><monitorName>Gate</monitorName>
  <similarity>0.5</similarity><eventType>stranger</eventType>
  <FaceModeList>
    <FaceMode><ModeInfo><similarity>60</similarity><modeData>QUJD</modeData></ModeInfo></FaceMode>
    <FaceMode/>
  </FaceModeList>
  <PictureInfoList><PictureInfo><FDID>lib</FDID><PID>p-6</PID></PictureInfo></PictureInfoList>
  <ChannelList><Channel><channelID>4</channelID></Channel></ChannelList>
  <totalSearchResults>99</totalSearchResults>
</Any>)";

constexpr char kPersons[] = R"(<FDSearchResult>
  <searchID>s-1</searchID><responseStatus>OK</responseStatus>
  <responseStatusStrg>MORE</responseStatusStrg>
  <numOfMatches>1</numOfMatches><totalMatches>9</totalMatches>
  <MatchList><MatchElement/><MatchElement>
    <FDID>lib</FDID><thresholdValue>70</thresholdValue><bornTime>1990</bornTime><name>Ada</name>
    <sex>female</sex><province>North</province><city>Elm</city><certificateType>ID</certificateType>
    <certificateNumber>c-5</certificateNumber><picURL>/ada</picURL><PID>p-6</PID>
  </MatchElement></MatchList>
</FDSearchResult>)";

template <class Person>
void ExpectAda(const Person& person) {
  EXPECT_EQ(
      Texts(person.fdid, person.bornTime, person.name, person.sex, person.province, person.city,
            person.certificateType, person.certificateNumber, person.picURL, person.pid),
      Texts("lib", "1990", "Ada", "female", "North", "Elm", "ID", "c-5", "/ada", "p-6"));
  EXPECT_EQ(person.thresholdValue, 70);
}

Operation PostFaces(FCRecognitionTargetsListXML& out, const char* data, int length) {
  return [=, &out](unsigned int& error, int userId) {
    return FCRecognitionTargetsListXML::GetFCRecognitionTargetsList(out, data, length, error,
                                                                    userId);
  };
}

TEST(FCRecognitionSearchResult, ReadsAPage) {
  const FCRecognitionSearchResultXML page(kSnapshots);

  EXPECT_EQ(Texts(page.searchID, page.responseStatus, page.responseStatusStrg),
            Texts("s-1", "true", "MORE"));
  EXPECT_EQ(List(page.numOfMatches, page.totalMatches), List(3, 9));
  ASSERT_EQ(page.matchList.matches.size(), 3U);
  const FCMatchElementResult& match = page.matchList.matches[0];
  EXPECT_EQ(Texts(match.snapPicURL, match.snapTime, match.facePicURL, match.monitorName,
                  match.glass, match.smile, match.high_risk_group),
            Texts("/snap", "08:00", "/face", "Gate", "yes", "wide", "none"));
  EXPECT_EQ(Texts(match.name, match.sex, match.ageGroup, match.mask, match.faceExpression,
                  match.beard, match.thermometryUnit),
            Texts("Guest", "male", "old", "cloth", "calm", "short", "celsius"));
  EXPECT_EQ(List(match.similarity, match.currTemperature), List(87.5F, 38.5F));
  EXPECT_EQ(List(match.rect.height, match.rect.width, match.rect.x, match.rect.y),
            List(0.5F, 0.25F, 0.125F, 0.75F));
  EXPECT_EQ(match.channelID, 4);
  ASSERT_EQ(match.faceMatchInfoList.persons.size(), 1U);
  const FaceMatchInfo& person = match.faceMatchInfoList.persons[0];
  ExpectAda(person);
  EXPECT_EQ(
      Texts(person.fdName, person.phoneNumber, person.similarity, person.ageGroup, person.glass),
      Texts("Staff", "555", "0.910", "young", "no"));
  EXPECT_EQ(person.personInfoExtendList.fields.at(0).value, "blue");
  SurvivesDamage<FCRecognitionSearchResultXML>(kSnapshots);
}

TEST(FCRecognitionSearchResult, TellsWhatWasNotReported) {
  const std::vector<FCMatchElementResult> matches =
      FCRecognitionSearchResultXML(kSnapshots).matchList.matches;
  EXPECT_EQ(List(matches.at(0).isAbnomalTemperature, matches.at(1).isAbnomalTemperature,
                 matches.at(2).isAbnomalTemperature),
            List(1, 2, 0));
  EXPECT_EQ(List(matches[1].present, matches[2].present), List(true, false));

  const FCRecognitionSearchResultXML bare(
      "<FCSearchResult><responseStatus>true</responseStatus></FCSearchResult>");
  EXPECT_FALSE(bare.present);
  EXPECT_EQ(List(bare.numOfMatches, bare.totalMatches), List(-1, -1));
}

TEST(FCRecognitionTargetsList, PostsThePictureAndReadsItsFaces) {
  FCRecognitionTargetsListXML faces;
  const Observed seen = Answered(PostFaces(faces, "a\0b", 3), kFaces);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().line, "POST /KORVA/Intelligent/analysisImage/face\r\n");
  EXPECT_EQ(seen.Sent().body, std::string("a\0b", 3));
  EXPECT_EQ(List(seen.Sent().lineLength, seen.Sent().timeoutMs, seen.Sent().statusBufferSize),
            List(44U, 30000U, 8192U));
  ASSERT_EQ(faces.targets.size(), 2U);
  EXPECT_EQ(faces.targets[0].rect.x, 3);
  EXPECT_EQ(faces.targets[0].modeData, "QUJD");
  EXPECT_FALSE(faces.targets[1].present);
  ExpectGrowth(PostFaces(faces, "a", 1), {.step = 16384});
  SurvivesDamage<FCRecognitionTargetsListXML>(kFaces);
}

TEST(FCRecognitionTargetsList, RefusesBytesThatCannotExist) {
  FCRecognitionTargetsListXML faces;
  for (const Operation& post : {PostFaces(faces, "a", -1), PostFaces(faces, nullptr, 1)}) {
    const Observed seen = Answered(post, kFaces);
    EXPECT_FALSE(seen.result);
    EXPECT_EQ(seen.error, kErrorInvalidArgument);
    EXPECT_TRUE(seen.requests.empty());
  }
}

TEST(FCRecognitionSearchDescription, IsReadAndWrittenOntoADocument) {
  const FCRecognitionSearchDescriptionXML search(kDescription);
  const PictureInfo& picture = search.pictureInfoList.pictures.at(0);
  EXPECT_EQ(Texts(picture.fdid, picture.pid), Texts("lib", "p-6"));
  EXPECT_EQ(List(search.channelList.channels.at(0).channelID, search.totalSearchResults),
            List(4, 99));

  CMarkupSTL document;
  document.Add("Search");
  search.CreateXmlNodeParser(document);
  EXPECT_EQ(document.SubDocument(),
            "<Search>\r\n<searchID>a&amp;b</searchID>\r\n"
            "<searchResultPosition>20</searchResultPosition>\r\n<maxResults>10</maxResults>\r\n"
            "<snapStartTime>08:00</snapStartTime>\r\n<snapEndTime>09:00</snapEndTime>\r\n"
            "<faceMatchInfoEnable>yes</faceMatchInfoEnable>\r\n<monitorName>Gate</monitorName>\r\n"
            "<similarity>0.5</similarity>\r\n<eventType>stranger</eventType>\r\n<FCModeList>\r\n"
            "<FCMode>\r\n<ModeInfo>\r\n<similarity>60</similarity>\r\n<modeData>QUJD</modeData>\r\n"
            "</ModeInfo>\r\n</FCMode>\r\n"
            "<FCMode>\r\n<ModeInfo>\r\n<similarity>80</similarity>\r\n<modeData/>\r\n"
            "</ModeInfo>\r\n</FCMode>\r\n</FCModeList>\r\n</Search>\r\n");
  EXPECT_TRUE(FCRecognitionSearchDescriptionXML("<Any><ChannelList/></Any>").present);
  SurvivesDamage<FCRecognitionSearchDescriptionXML>(kDescription);
}

TEST(FCRecognitionSearchDescription, HasPartsThatReadTextsOfTheirOwn) {
  EXPECT_EQ(FCModeInfo("<A><similarity>60</similarity></A>").similarity, 60);
  EXPECT_TRUE(FCMode("<A><ModeInfo/></A>").present);
  EXPECT_EQ(FCModeList("<A><FCMode/><FaceMode/></A>").modes.size(), 1U);
  EXPECT_EQ(PictureInfo("<A><PID>p-6</PID></A>").pid, "p-6");
  EXPECT_TRUE(PictureInfoList("<A><PictureInfo/></A>").present);
  EXPECT_EQ(Channel("<A><channelID>4</channelID></A>").channelID, 4);
  EXPECT_EQ(ChannelList("<A><Channel/></A>").channels.at(0).channelID, 0);
}

TEST(FaceDataSearchResult, ReadsAPage) {
  const FaceDataSearchResultCfg page(kPersons);

  EXPECT_TRUE(page.responseStatus);
  EXPECT_EQ(Texts(page.searchID, page.responseStatusStrg), Texts("s-1", "MORE"));
  EXPECT_EQ(List(page.numOfMatches, page.totalMatches), List(1, 9));
  ASSERT_EQ(page.matches.size(), 1U);
  ExpectAda(page.matches[0]);
  SurvivesDamage<FaceDataSearchResultCfg>(kPersons);
}

TEST(FaceDataSearchResult, AnyStatusMakesThePagePresent) {
  const struct {
    const char* status;
    bool succeeded;
  } kCases[] = {{"OK", true}, {"true", true}, {"ok", false}, {"1", false}, {"false", false}};
  for (const auto& [status, succeeded] : kCases) {
    const FaceDataSearchResultCfg page("<FDSearchResult><responseStatus>" + std::string(status) +
                                       "</responseStatus></FDSearchResult>");
    EXPECT_TRUE(page.present) << status;
    EXPECT_EQ(page.responseStatus, succeeded) << status;
  }
  const FaceDataSearchResultCfg early(
      "<FDSearchResult><MatchList><MatchElement><PID>p-6</PID><FDID>lib</FDID></MatchElement>"
      "<MatchElement><other/></MatchElement></MatchList></FDSearchResult>");
  ASSERT_EQ(early.matches.size(), 2U);
  EXPECT_EQ(Texts(early.matches[0].fdid, early.matches[0].pid), Texts("lib", ""));
  EXPECT_FALSE(early.matches[1].present);
}

}  // namespace
}  // namespace Orvane
