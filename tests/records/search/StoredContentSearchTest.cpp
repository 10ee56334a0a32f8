#include "Orvane/core/XmlNodes.h"
#include "Orvane/records/search/ContentMgmtSearch.h"
#include "Orvane/records/search/RuleSearch.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

/// A record's element without the declaration and the indentation.
template <class Record>
std::string Written(const Record& record) {
  std::string text = MakeXmlString(record, "");
  std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
  return text.substr(text.find("?>") + 2);
}

RuleSearchPoint Point(float x, float y) {
  RuleSearchPoint point;
  point.x = x;
  point.y = y;
  return point;
}

TEST(RuleSearch, WritesTheRuleOfItsType) {
  RuleSearchCondition search;
  search.searchID = "a&b";
  search.maxResults = 10;
  search.searchResultPosition = 20;
  search.trackID = 101;
  search.startTime = "08:00";
  search.endTime = "09:00";
  search.traversePlane.points = {Point(0.25F, 0.5F), Point(0.75F, 0.1234F)};
  search.traversePlane.crossDirection = "any";
  search.traversePlane.sensitivity = 50;
  search.traversePlane.detectionTarget = "human";
  search.fieldDetection.points = {Point(0, 1)};
  search.fieldDetection.sensitivity = 60;
  search.fieldDetection.detectionTarget = "vehicle";

  const std::pair<std::string, std::string> kRules[] = {
      {"traversePlaneDetection",
       "<TraversePlane><TraversePlaneParam><LineList><Line>"
       "<StartPoint><x>250</x><y>500</y></StartPoint><EndPoint><x>750</x><y>123.4</y></EndPoint>"
       "</Line></LineList><crossDirection>any</crossDirection><sensitivity>50</sensitivity>"
       "<detectionTarget>human</detectionTarget></TraversePlaneParam></TraversePlane>"},
      {"FieldDetection",
       "<FieldDetection><param><region><pointList><point><x>0</x><y>1000</y></point></pointList>"
       "</region></param><sensitivity>60</sensitivity><detectionTarget>vehicle</detectionTarget>"
       "</FieldDetection>"},
      {"fieldDetection", ""}};
  for (const auto& [type, rule] : kRules) {
    search.type = type;
    EXPECT_EQ(Written(search),
              "<SmartSearchDescription><searchID>a&amp;b</searchID><maxResults>10</maxResults>"
              "<searchResultPosition>20</searchResultPosition><trackID>101</trackID>"
              "<startTime>08:00</startTime><endTime>09:00</endTime><type>" +
                  type + "</type>" + rule + "</SmartSearchDescription>");
  }
}

TEST(RuleSearch, LeavesOutWhatIsNotSet) {
  RuleSearchTraversePlaneParam line;
  line.points.resize(3);
  EXPECT_EQ(
      Written(line),
      "<TraversePlane><TraversePlaneParam><detectionTarget/></TraversePlaneParam></TraversePlane>");
  EXPECT_EQ(Written(RuleSearchFieldDetectionParam()),
            "<FieldDetection><param><region><pointList/></region></param><detectionTarget/>"
            "</FieldDetection>");
}

TEST(RuleSearch, ReadsAPageAndLogsNothing) {
  constexpr char kPage[] = R"(<SmartSearchResult><totalMatches>9</totalMatches><matchList>
    <searchMatchItem>
      <id>7</id><timeSpan><startTime>08:00</startTime><endTime>08:05</endTime></timeSpan>
    </searchMatchItem>
    <searchMatchItem/><searchMatchItem><timeSpan/></searchMatchItem>
  </matchList></SmartSearchResult>)";
  const RuleSearchResult page(kPage);

  ASSERT_EQ(page.items.size(), 2U);
  EXPECT_EQ(List(page.totalMatches, page.items[0].id), List(9, 7));
  EXPECT_EQ(Texts(page.items[0].startTime, page.items[0].endTime), Texts("08:00", "08:05"));
  EXPECT_TRUE(page.items[1].present);
  EXPECT_TRUE(RuleSearchResult("<SmartSearchResult><responseStatus/></SmartSearchResult>").present);
  SurvivesDamage<RuleSearchResult>(kPage);

  // Only an item of the reading itself makes the page present.
  RuleSearchResult held;
  held.items.emplace_back();
  held.Parse("<SmartSearchResult><matchList><searchMatchItem/></matchList></SmartSearchResult>");
  EXPECT_FALSE(held.present);
  EXPECT_EQ(held.items.size(), 1U);

  const LogCapture log;
  EXPECT_FALSE(RuleSearchResult("<CMSearchResult><searchID/></CMSearchResult>").present);
  EXPECT_EQ(log.Errors(), Texts());
}

TEST(ContentMgmtSearch, WritesEveryMember) {
  CMSearchDescription search;
  search.searchID = "a&b";
  search.trackIDList.trackIDs = {101, -5};
  TimeSpan& span = search.timeSpanList.timeSpans.emplace_back();
  span.startTime = "08:00";
  span.endTime = "09:00";
  search.contentTypeList.contentTypes = {"video"};
  search.maxResults = 10;
  search.searchResultPosition = 20;
  search.metadataList.metadataDescriptors = {"motion"};
  search.labelSearch.labelSearchType = "exact";
  search.labelSearch.labelType = "parcel";
  search.scannerInfo.orderNo = "o-1";
  search.scannerInfo.preScan = 3;
  search.scannerInfo.postScan = 4;

  EXPECT_EQ(
      Written(search),
      "<CMSearchDescription><searchID>a&amp;b</searchID>"
      "<trackIDList><trackID>101</trackID><trackID>-5</trackID></trackIDList>"
      "<timeSpanList><timeSpan><startTime>08:00</startTime><endTime>09:00</endTime></timeSpan>"
      "</timeSpanList><contentTypeList><contentType>video</contentType></contentTypeList>"
      "<labelSearch><labelSearchType>exact</labelSearchType><labelTypeList><labelTypes>"
      "<labelType>parcel</labelType></labelTypes></labelTypeList></labelSearch>"
      "<scannerInfo><orderNo>o-1</orderNo><preScan>3</preScan><postScan>4</postScan>"
      "</scannerInfo><maxResults>10</maxResults><searchResultPosition>20</searchResultPosition>"
      "<metadataList><metadataDescriptor>motion</metadataDescriptor></metadataList>"
      "</CMSearchDescription>");
  EXPECT_EQ(Written(TrackID()), "<trackID><trackID>0</trackID></trackID>");
  EXPECT_EQ(Written(MetaData()), "<metadataDescriptor><slotNo/></metadataDescriptor>");
  EXPECT_EQ(Written(ContentType()), "<contentType><slotNo/></contentType>");
}

TEST(ContentMgmtSearch, ReadsAPage) {
  constexpr char kPage[] = R"(<CMSearchResult>
    <searchID>s-1</searchID><responseStatus>true</responseStatus>
    <responseStatusStrg>MORE</responseStatusStrg>
    <totalMatches>9</totalMatches><numOfMatches>2</numOfMatches>
    <matchList><searchMatchItem>
      <sourceID>src</sourceID><trackID>101</trackID>
      <timeSpan><startTime>08:00</startTime><endTime>08:05</endTime></timeSpan>
      <mediaSegmentDescriptor>
        <contentType>video</contentType><codecType>H.264</codecType>
        <playbackURI>rtsp://example.com/1</playbackURI>
      </mediaSegmentDescriptor>
      <metadataMatches>
        <metadataDescriptor>motion</metadataDescriptor><metadataDescriptor>x</metadataDescriptor>
      </metadataMatches>
      <misinfoState>no</misinfoState>
      <vegetationSpectrumDetection>
        <vegetationIndex>a</vegetationIndex><vegetationIndexInitData>b</vegetationIndexInitData>
        <reflectivityType>c</reflectivityType><isVisibleImage>1</isVisibleImage><sceneID>6</sceneID>
      </vegetationSpectrumDetection>
    </searchMatchItem><!-- between --><searchMatchItem/></matchList></CMSearchResult>)";
  const ContentMgmtSearchResult page(XmlFixture(kPage).Element());

  ASSERT_EQ(page.matchList.items.size(), 2U);
  const SearchMatchItem& match = page.matchList.items[0];
  const MediaSegmentDescriptor& media = match.mediaSegmentDescriptor;
  const VegetationSpectrumDetection& plants = match.vegetationSpectrumDetection;
  EXPECT_EQ(
      Texts(page.searchID, page.responseStatusStrg, match.sourceID, match.timeSpan.startTime,
            match.timeSpan.endTime, match.metadataMatches.metadataDescriptor, match.misinfoState),
      Texts("s-1", "MORE", "src", "08:00", "08:05", "motion", "no"));
  EXPECT_EQ(Texts(media.contentType, media.codecType, media.playbackURI, plants.vegetationIndex,
                  plants.vegetationIndexInitData, plants.reflectivityType),
            Texts("video", "H.264", "rtsp://example.com/1", "a", "b", "c"));
  EXPECT_EQ(List(page.totalMatches, page.numOfMatches, match.trackID, plants.sceneID),
            List(9, 2, 101, 6));
  EXPECT_TRUE(page.responseStatus);
  EXPECT_TRUE(plants.isVisibleImage);
  SurvivesDamage<ContentMgmtSearchResult>(kPage);
}

}  // namespace
}  // namespace Orvane
