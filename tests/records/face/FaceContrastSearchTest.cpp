#include "Orvane/records/face/FaceContrastSearch.h"
#include "QorNetUtils/QorNetUtils.h"
#include "support/LoopbackServer.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

using namespace std::string_literals;

constexpr char kPage[] = R"(<FCSearchResult>
  <searchID>s-1</searchID><responseStatus>false</responseStatus>
  <responseStatusStrg>MORE</responseStatusStrg><numOfMatches>2</numOfMatches>
  <totalMatches>9</totalMatches>
  <MatchList>
    <MatchElement>
      <FaceMatchInfoList><FaceMatchInfo><PID>p-0</PID></FaceMatchInfo></FaceMatchInfoList>
    </MatchElement>
    <MatchElement>
      <snapPicURL>/snap</snapPicURL><snapTime>08:00</snapTime><facePicURL>/face</facePicURL>
      <FaceMatchInfoList>
        <FaceMatchInfo><other/></FaceMatchInfo>
        <FaceMatchInfo>
          <FDID>f-1</FDID><FDname>Staff</FDname><thresholdValue>70</thresholdValue>
          <bornTime>1990</bornTime><name>Ada</name><sex>female</sex><province>11</province>
          <city>05</city><certificateType>ID</certificateType>
          <certificateNumber>X1</certificateNumber><picURL>/person</picURL><PID>p-2</PID>
          <PersonInfoExtendList>
            <PersonInfoExtend/><PersonInfoExtend><id>3</id></PersonInfoExtend>
          </PersonInfoExtendList>
        </FaceMatchInfo>
      </FaceMatchInfoList>
    </MatchElement>
  </MatchList>
</FCSearchResult>)";

std::string Condition(const std::string& lastLine) {
  return "<FCSearchDescription " + FaceContrastSearchCond::GetVersion() + R"(>
<searchID>s&amp;1</searchID>
<searchResultPosition>20</searchResultPosition>
<maxResults>-1</maxResults>
<snapStartTime>08:00</snapStartTime>
<snapEndTime>09:00</snapEndTime>
)" + lastLine +
         "</FCSearchDescription>";
}

TEST(FaceContrastSearch, PostsItsConditionAndNeedsAPage) {
  const std::string body = Condition("<faceMatchInfoEnable>true</faceMatchInfoEnable>\n");
  const FaceContrastSearchCond cond(body);
  FaceContrastSearchResultCfg page;
  const Operation search = [&](unsigned int& error, int userId) {
    return FaceContrastSearchCond::GetFaceContrastSearchResult(cond, page, error, userId);
  };
  const Observed seen = Answered(search, "<FCSearchResult><MatchList/></FCSearchResult>");

  EXPECT_TRUE(cond.present);
  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().line, "POST /KORVA/Intelligent/FDLib/FCSearch\r\n");
  EXPECT_EQ(seen.Sent().body, body);
  EXPECT_EQ(Answered(search, "<FCSearchResult/>").error, 23U);
  ExpectGrowth(search, {.step = 16384, .extendedErrors = true});

  const FaceContrastSearchCond plain(Condition(""));
  EXPECT_FALSE(plain.present);
  EXPECT_EQ(FaceContrastSearchCond::StructToXML(plain), Condition(""));
  SurvivesDamage<FaceContrastSearchCond>(body);
}

TEST(FaceContrastSearch, ReadsAPageWithoutItsAbsentItems) {
  const FaceContrastSearchResultCfg page(kPage);

  EXPECT_TRUE(page.responseStatus);
  EXPECT_EQ(Texts(page.searchID, page.responseStatusStrg), Texts("s-1", "MORE"));
  EXPECT_EQ(List(page.numOfMatches, page.totalMatches), List(2U, 9U));
  ASSERT_EQ(page.matchList.size(), 1U);
  const FaceContrastMatchElement& match = page.matchList[0];
  EXPECT_EQ(Texts(match.snapPicURL, match.snapTime, match.facePicURL),
            Texts("/snap", "08:00", "/face"));
  ASSERT_EQ(match.faceMatchInfoList.size(), 1U);
  const FaceContrastSamplePicInfo& person = match.faceMatchInfoList[0];
  EXPECT_EQ(
      Texts(person.fdid, person.fdName, person.bornTime, person.name, person.sex, person.province,
            person.city, person.certificateType, person.certificateNumber, person.picURL,
            person.pid),
      Texts("f-1", "Staff", "1990", "Ada", "female", "11", "05", "ID", "X1", "/person", "p-2"));
  EXPECT_EQ(List(person.thresholdValue, person.personInfoExtendList.fields.at(0).id),
            List(70U, 3U));
  SurvivesDamage<FaceContrastSearchResultCfg>(kPage);
}

class PictureDownload : public testing::Test {
 protected:
  ~PictureDownload() override { NET_HTTPCLIENT_Destroy(handle); }

  bool Get(const std::string& url) {
    return FaceContrastSearchResultCfg::GetPicByUrl(url, handle, error, picture);
  }
  static std::string Bytes(const StruPicBuff& held) { return {held.buffer, held.length}; }

  const std::string jpeg = "\xFF\xD8\0\r\n"s + std::string(100000, '\x80');
  const LoopbackServer server{[this](const std::string& request) {
    if (request.starts_with("GET /face ")) return HttpReply(200, jpeg);
    return request.starts_with("GET /empty ") ? HttpReply(200, "") : HttpReply(404, "no picture");
  }};
  const int handle = NET_HTTPCLIENT_Create(nullptr);
  unsigned int error = kUntouched;
  StruPicBuff picture;
};

TEST_F(PictureDownload, GivesTheBytesAndAZero) {
  ASSERT_TRUE(NET_HTTPCLIENT_SetParam(handle, ENUM_HTTP_BODY, "stale", 5, nullptr, 0));
  ASSERT_TRUE(Get(server.Url("/face")));
  const StruPicBuff copy = picture;
  ASSERT_TRUE(Get(server.Url("/empty")));

  EXPECT_TRUE(Bytes(copy) == jpeg + '\0');
  EXPECT_EQ(Bytes(picture), "\0"s);
  EXPECT_EQ(error, kUntouched);
}

TEST_F(PictureDownload, AFailureKeepsThePicture) {
  ASSERT_TRUE(Get(server.Url("/face")));
  const LogCapture log;

  EXPECT_FALSE(Get(server.Url("/missing")));
  EXPECT_EQ(error, 404U);
  EXPECT_FALSE(Get("file:///etc/passwd"));
  EXPECT_EQ(error, NET_UTILS_URL_REFUSED);
  NET_HTTPCLIENT_Destroy(handle);
  EXPECT_FALSE(Get(server.Url("/face")));
  EXPECT_EQ(error, NET_UTILS_UNKNOWN_HANDLE);

  EXPECT_TRUE(Bytes(picture) == jpeg + '\0');
  EXPECT_EQ(log.Debugs(), Texts("[zepwirl] NET_UTILS_ShortLinkExchange failed[404] ",
                                "[zepwirl] NET_UTILS_ShortLinkExchange failed[4] ",
                                "[zepwirl] ENUM_HTTP_BODY failed[1] "));
}

}  // namespace
}  // namespace Orvane
