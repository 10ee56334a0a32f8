#include <cstring>

#include "Base/StringUtil.h"
#include "Orvane/facade/ConfigCapXML.h"
#include "QorNetSDK/QorNetSDK.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

using Base::StringUtil::StringReplace;

/// A body whose lines after the root's start tag are separated by "|" in `lines`.
std::string Body(const std::string& root, const std::string& lines, const char* lineEnd) {
  return '<' + root + VersionThenNamespace() + '>' + StringReplace('|' + lines, "|", lineEnd);
}

template <class Description>
Description OnChannels(const std::vector<int>& channels) {
  Description description;
  for (const int channel : channels)
    description.channelList.channels.emplace_back().channelID = channel;
  return description;
}

template <class Description, class Page>
Operation Search(bool (*search)(const Description&, Page&, unsigned int&, int, int), Page& out,
                 const std::vector<int>& channels, int channel = 1) {
  return [=, &out](unsigned int& error, int userId) {
    return search(OnChannels<Description>(channels), out, error, userId, channel);
  };
}

QorNetSDK::Response DeviceOfType(std::uint16_t type) {
  std::string config(180, '\0');
  std::memcpy(&config[172], &type, sizeof(type));
  return {.reply = config};
}

constexpr char kUnsetWindow[] =
    "<searchID></searchID>|<searchResultPosition>-1</searchResultPosition>|"
    "<maxResults>-1</maxResults>|";
constexpr char kTwoChannels[] =
    "<ChannelList>|<Channel>|<channelID>1</channelID>|</Channel>|"
    "<Channel>|<channelID>33</channelID>|</Channel>|</ChannelList>|";

TEST(FaceLibrarySearch, WritesTheConditionsThatLimit) {
  FaceDataSearchCond search;
  search.searchID = "s-1";
  search.searchResultPosition = 20;
  search.maxResults = 10;
  search.fdid = "lib";
  search.startTime = "08:00";
  search.endTime = "09:00";
  search.name = "A & B";
  search.sex = "unlimited";
  search.province = "North";
  search.city = "Elm";
  search.certificateType = "ID";
  search.certificateNumber = "c-5";
  search.phoneNumber = "UnLimited";
  search.modelingStatus = "failed";
  const std::string head =
      "<searchID>s-1</searchID>|<searchResultPosition>20</searchResultPosition>|"
      "<maxResults>10</maxResults>|<FDID>lib</FDID>|";
  EXPECT_EQ(
      ConfigCapXML::SetFDSearchDescriptionXML(search),
      Body("FDSearchDescription ",
           head +
               "<startTime>08:00</startTime>|<endTime>09:00</endTime>|<name>A &amp; B</name>|"
               "<sex>unlimited</sex>|<province>North</province>|<city>Elm</city>|"
               "<certificateType>ID</certificateType>|<certificateNumber>c-5</certificateNumber>|"
               "<phoneNumber>UnLimited</phoneNumber>|<modelingStatus>failed</modelingStatus>|"
               "</FDSearchDescription>",
           "\n"));

  search.endTime = search.name = search.certificateNumber = search.phoneNumber = "";
  search.sex = search.province = search.certificateType = search.modelingStatus = "UnLimited";
  EXPECT_EQ(ConfigCapXML::SetFDSearchDescriptionXML(search),
            Body("FDSearchDescription ", head + "</FDSearchDescription>", "\n"));

  search.province = "North";
  search.city = "UnLimited";
  EXPECT_EQ(ConfigCapXML::SetFDSearchDescriptionXML(search),
            Body("FDSearchDescription ", head + "<province>North</province>|</FDSearchDescription>",
                 "\n"));
}

TEST(FaceLibrarySearch, SucceedsOnlyWhenTheReplySaysSo) {
  FaceDataSearchResultCfg page;
  const Operation search = [&](unsigned int& error, int userId) {
    return ConfigCapXML::GetFDSearchResult(FaceDataSearchCond(), page, error, userId);
  };
  for (const std::string status : {"OK", "true", "ok", "1"}) {
    const Observed seen =
        Answered(search, "<FDSearchResult><responseStatus>" + status +
                             "</responseStatus><totalMatches>9</totalMatches></FDSearchResult>");
    const bool succeeded = status == "OK" || status == "true";
    EXPECT_EQ(seen.result, succeeded) << status;
    EXPECT_EQ(seen.error, succeeded ? 0U : 23U);
    EXPECT_EQ(page.totalMatches, 9);
    EXPECT_EQ(seen.Sent().line, "POST /KORVA/Intelligent/FDLib/FDSearch\r\n");
    EXPECT_EQ(seen.Sent().body, ConfigCapXML::SetFDSearchDescriptionXML(FaceDataSearchCond()));
    EXPECT_EQ(seen.Sent().timeoutMs, 30000U);
  }
  ExpectGrowth(search, {.step = 16384});
}

TEST(FaceContrastSearch, WritesItsDescription) {
  auto search = OnChannels<FCRecognitionSearchDescriptionXML>({1, 33});
  search.snapStartTime = "08:00";
  search.snapEndTime = "09:00";
  search.eventType = "a<b";
  search.faceModeList.modes.emplace_back().modeInfo.modeData = "QUJD";
  search.pictureInfoList.pictures.resize(2);
  search.pictureInfoList.pictures[0].fdid = "lib";
  search.pictureInfoList.pictures[0].pid = "p-6";
  search.faceModesWanted = search.picturesWanted = true;
  search.totalSearchResults = 99;
  search.temperatureStatus = "high";

  EXPECT_EQ(
      ConfigCapXML::SetFCRecognitionSearchDescriptionXML(search, false),
      Body("FCSearchDescription  ",
           std::string(kUnsetWindow) +
               "<snapStartTime>08:00</snapStartTime>|<snapEndTime>09:00</snapEndTime>|"
               "<eventType>a&lt;b</eventType>|<FaceModeList>|<FaceMode>|<ModeInfo>|"
               "<similarity>80</similarity>|<modeData>QUJD</modeData>|</ModeInfo>|</FaceMode>|"
               "</FaceModeList>|<PictureInfoList>|<PictureInfo>|<FDID>lib</FDID>|<PID>p-6</PID>|"
               "</PictureInfo>|</PictureInfoList>|" +
               kTwoChannels +
               "<totalSearchResults>99</totalSearchResults>|"
               "<temperatureStatus>high</temperatureStatus>|</FCSearchDescription>",
           "\r\n"));
}

TEST(FaceContrastSearch, WritesOnlyWhatIsWanted) {
  auto search = OnChannels<FCRecognitionSearchDescriptionXML>({4});
  search.faceModeList.modes.emplace_back();
  const auto body = [](const std::string& rest) {
    return Body("FCSearchDescription  ",
                kUnsetWindow +
                    ("<snapStartTime></snapStartTime>|<snapEndTime></snapEndTime>|" + rest) +
                    "</FCSearchDescription>",
                "\r\n");
  };
  EXPECT_EQ(ConfigCapXML::SetFCRecognitionSearchDescriptionXML(search, false), body(""));

  search.picturesWanted = true;
  EXPECT_EQ(ConfigCapXML::SetFCRecognitionSearchDescriptionXML(search, true),
            body("<PictureInfoList>|</PictureInfoList>|"
                 "<ChannelList>|<Channel>|<channelID>4</channelID>|</Channel>|</ChannelList>|"));
}

TEST(FaceContrastSearch, ChoosesItsLineByTheTypeOfDevice) {
  const struct {
    std::uint16_t type;
    std::vector<int> channels;
    std::string rest;
  } kCases[] = {{150, {4}, "/channels/104"}, {151, {4}, ""}, {200, {4}, ""},
                {201, {4}, "/channels/104"}, {201, {}, ""},  {201, {4, 5}, ""}};
  for (const auto& [type, channels, rest] : kCases) {
    SimulatedDevice device;
    device.ShiftChannels(kChannelShift)
        .On(1100, DeviceOfType(type))
        .Always({.reply = "<FCSearchResult><searchID>s-1</searchID></FCSearchResult>"});
    FCRecognitionSearchResultXML page;
    const Observed seen =
        Observe(Search(ConfigCapXML::GetFCRecognitionSearchResult, page, channels), device);

    EXPECT_TRUE(seen.result);
    EXPECT_EQ(page.searchID, "s-1");
    ASSERT_EQ(seen.requests.size(), 2U);
    const Request& sent = seen.requests[1];
    EXPECT_EQ(sent.line, "POST /KORVA/Intelligent/FDLib/FCSearch" + rest + "\r\n") << type;
    EXPECT_EQ(sent.body.find("ChannelList") != std::string::npos, channels.size() > 1);
    EXPECT_EQ(List(sent.bodyLength, sent.replyBufferSize, sent.timeoutMs),
              List(8192U, 65536U, 120000U));
  }
}

TEST(FaceContrastSearch, FailsWhenTheDeviceDoesNotTellItsType) {
  FCRecognitionSearchResultXML page;
  page.searchID = "old";
  const Operation search = Search(ConfigCapXML::GetFCRecognitionSearchResult, page, {});
  const Observed seen = Refused(search, 7);

  EXPECT_FALSE(seen.result);
  EXPECT_EQ(seen.error, 7U);
  EXPECT_EQ(seen.errors, Texts("TRV_SDK_GetDVRConfig failed, [50]-[7]."));
  EXPECT_EQ(seen.lastError.code, 7);
  EXPECT_EQ(page.searchID, "");
  unsigned int error = 0;
  EXPECT_FALSE(search(error, -1));
}

TEST(FaceContrastSearch, WritesADataPackage) {
  auto package = OnChannels<FCDataPackage>({1, 33});
  package.snapStartTime = "08:00";
  package.snapEndTime = "09:00";
  package.eventType = "stranger";
  package.faceModeList.modes.emplace_back();
  package.nameSearch.name = "a<b";

  EXPECT_EQ(
      ConfigCapXML::SetFCDataPackageXML(package),
      Body("FCDataPackage ",
           std::string("<snapStartTime>08:00</snapStartTime>|<snapEndTime>09:00</snapEndTime>|"
                       "<eventType>stranger</eventType>|<FaceModeList>|<FaceMode>|<ModeInfo>|"
                       "<similarity>0</similarity>|<modeData></modeData>|</ModeInfo>|</FaceMode>|"
                       "</FaceModeList>|<NameSearch>|<name>a&lt;b</name>|</NameSearch>|") +
               kTwoChannels + "</FCDataPackage>",
           "\n"));
}

TEST(FaceContrastSearch, HandsOverNoMoreOfAPackageThanItsBuffer) {
  const std::string bytes("PK\0\1", 4);
  for (const std::uint32_t claimed : {4U, 5000000U}) {
    SimulatedDevice device;
    device.Always({.reply = bytes, .claimedLength = claimed});
    tagTRV_SDK_XML_CONFIG_OUTPUT out{};
    const Observed seen = Observe(
        [&](unsigned int& error, int userId) {
          return ConfigCapXML::GetFCDataPackage(OnChannels<FCRecognitionSearchDescriptionXML>({4}),
                                                out, error, userId);
        },
        device);

    ASSERT_TRUE(seen.result);
    EXPECT_EQ(seen.Sent().line, "POST /KORVA/Intelligent/FDLib/FCSearch/dataPackage\r\n");
    EXPECT_EQ(seen.Sent().body, ConfigCapXML::SetFCRecognitionSearchDescriptionXML(
                                    FCRecognitionSearchDescriptionXML(), false))
        << "a single channel is not sent";
    EXPECT_EQ(seen.Sent().timeoutMs, 120000U);
    EXPECT_EQ(out.replyLength, std::min(claimed, 1048576U));
    EXPECT_EQ(std::string(out.replyBuffer, 4), bytes);
    ::operator delete(out.replyBuffer);
  }
}

TEST(FaceContrastSearch, PostsAPictureWhateverTheChannel) {
  FCRecognitionTargetsListXML faces;
  const Operation post = [&](unsigned int& error, int userId) {
    return ConfigCapXML::GetFCRecognitionTargetsList(faces, "jpeg", 4, error, userId, -1);
  };
  EXPECT_EQ(Answered(post, "").Sent().body, "jpeg");
}

TEST(HumanSearch, WritesEachPersonByModelOrByAttributes) {
  auto search = OnChannels<HumanRecognitionSearchDescriptionXML>({1, 33});
  search.timeSpanList.startTime = "08:00";
  search.timeSpanList.endTime = "09:00";
  search.positive = true;
  search.humanModeList.modes.resize(3);
  search.humanModeList.modes[0].humanInfo.Parse(
      "<A><age_group>a</age_group><gender>b</gender><jacet_color>c</jacet_color>"
      "<glass>d</glass><bag>e</bag><ride>f</ride></A>");
  search.humanModeList.modes[2].modeInfo.similarity = 80;
  search.eventType = "entry";
  search.totalSearchResults = 99;

  EXPECT_EQ(
      ConfigCapXML::SetHumanRecognitionSearchDescriptionXML(search),
      Body("HumanRecognitionSearchDescription  ",
           std::string(kUnsetWindow) +
               "<timeSpanList>|<timeSpan>|<startTime>08:00</startTime>|<endTime>|09:00|</endTime>|"
               "</timeSpan>|</timeSpanList>|<positive>true</positive>|<HumanModeList>|"
               "<HumanMode>|<HumanInfo>|<age_group>a</age_group>|<gender>b</gender>|"
               "<jacet_color>c</jacet_color>|<glass>d</glass>|<bag>e</bag>|<ride>f</ride>|"
               "</HumanInfo>|</HumanMode>|<HumanMode>|<HumanInfo>|</HumanInfo>|</HumanMode>|"
               "<HumanMode>|<ModeInfo>|<similarity>80</similarity>|<modeData></modeData>|"
               "</ModeInfo>|</HumanMode>|</HumanModeList>|<eventType>entry</eventType>|" +
               kTwoChannels +
               "<totalSearchResults>99</totalSearchResults>|</HumanRecognitionSearchDescription>",
           "\r\n"));
}

TEST(VehicleSearch, WritesTheAttributesThatAreSet) {
  auto search = OnChannels<VehicleRecognitionSearchDescriptionXML>({4});
  search.vehicleModeList.modes.resize(2);
  VehicleInfo& van = search.vehicleModeList.modes[0].vehicleInfo;
  van.licensePlate = "AB 12";
  van.vehicleLogoRecog = 1036;
  van.vehicleModel = 3;
  van.vehicleColor = "white";
  van.vehicleType = "van";

  EXPECT_EQ(
      ConfigCapXML::SetVehicleRecognitionSearchDescriptionXML(search),
      Body("VehicleRecognitionSearchDescription  ",
           std::string(kUnsetWindow) +
               "<timeSpanList>|<timeSpan>|<startTime></startTime>|<endTime>||</endTime>|"
               "</timeSpan>|</timeSpanList>|<eventType></eventType>|<VehicleModeList>|"
               "<VehicleMode>|<VehicleInfo>|<licensePlate>AB 12</licensePlate>|"
               "<vehicleLogoRecog>1036</vehicleLogoRecog>|<vehicleColor>white</vehicleColor>|"
               "<vehicleType>van</vehicleType>|</VehicleInfo>|</VehicleMode>|"
               "<VehicleMode>|<VehicleInfo>|<licensePlate></licensePlate>|"
               "<vehicleColor></vehicleColor>|</VehicleInfo>|</VehicleMode>|</VehicleModeList>|"
               "</VehicleRecognitionSearchDescription>",
           "\r\n"));
}

TEST(HumanSearch, IsPosted) {
  HumanRecognitionSearchResultXML page;
  const auto search = [&](const std::vector<int>& channels) {
    return Search(ConfigCapXML::GetHumanRecognitionSearchResult, page, channels);
  };
  const std::string path = "POST /KORVA/Intelligent/humanRecognition/Search/channels";
  EXPECT_EQ(Answered(search({1, 2}), "").Sent().line, path + "\r\n");

  const Observed seen = Answered(
      search({4}),
      "<HumanRecognitionSearchResult><searchID>s-1</searchID></HumanRecognitionSearchResult>");
  EXPECT_EQ(page.searchID, "s-1");
  EXPECT_EQ(seen.Sent().line, path + "/104\r\n");
  EXPECT_TRUE(seen.Sent().body.ends_with(
      "<positive>false</positive>\r\n<HumanModeList>\r\n<HumanMode>\r\n</HumanMode>\r\n"
      "</HumanModeList>\r\n</HumanRecognitionSearchDescription>"));
  EXPECT_EQ(List(seen.Sent().bodyLength, seen.Sent().timeoutMs), List(8192U, 120000U));
  ExpectGrowth(search({}), {.step = 122880});
}

TEST(VehicleSearch, IsPosted) {
  VehicleRecognitionSearchResultXML page;
  const auto search = [&](const std::vector<int>& channels) {
    return Search(ConfigCapXML::GetVehicleRecognitionSearchResult, page, channels);
  };
  const std::string path = "POST /KORVA/Intelligent/vehicleRecognition/Search/channels";
  EXPECT_EQ(Answered(search({}), "").Sent().line, path + "\r\n");

  const Observed seen = Answered(
      search({4}),
      "<VehicleRecognitionSearchResult><searchID>s-1</searchID></VehicleRecognitionSearchResult>");
  EXPECT_EQ(page.searchID, "s-1");
  EXPECT_EQ(seen.Sent().line, path + "/104\r\n");
  EXPECT_TRUE(seen.Sent().body.ends_with("</eventType>\r\n</VehicleRecognitionSearchDescription>"));
  EXPECT_EQ(List(seen.Sent().bodyLength, seen.Sent().timeoutMs), List(8192U, 30000U));
  ExpectGrowth(search({}), {.step = 16384});
}

TEST(RecognitionSearches, PostNothingWhenAChannelCannotBeConverted) {
  constexpr int kBad = -1 - kChannelShift;
  FCRecognitionSearchResultXML faces;
  HumanRecognitionSearchResultXML persons;
  VehicleRecognitionSearchResultXML vehicles;
  for (const auto& [described, given] : {std::pair(kBad, 1), std::pair(1, kBad)}) {
    for (const Operation& search :
         {Search(ConfigCapXML::GetFCRecognitionSearchResult, faces, {described}, given),
          Search(ConfigCapXML::GetHumanRecognitionSearchResult, persons, {described}, given),
          Search(ConfigCapXML::GetVehicleRecognitionSearchResult, vehicles, {described}, given)}) {
      const Observed seen = Answered(search, "");
      EXPECT_FALSE(seen.result);
      EXPECT_EQ(seen.error, 0U);
      EXPECT_TRUE(seen.errors.at(0).starts_with("TRV_SDK_SDKChannelToKORVA failed, "));
      for (const Request& sent : seen.requests) EXPECT_EQ(sent.function, Function::kDvrConfig);
    }
  }
}

TEST(ContentSearch, AddsUpPagesAndFailsSilently) {
  constexpr char kPage[] =
      "<CMSearchResult><matchList><searchMatchItem/></matchList></CMSearchResult>";
  ContentMgmtSearchResult found;
  const Operation search = [&](unsigned int& error, int userId) {
    unsigned long wide = error;
    const bool answered = ConfigCapXML::getContentMgmtSearchResultDescription(CMSearchDescription(),
                                                                              found, userId, wide);
    error = static_cast<unsigned int>(wide);
    return answered;
  };
  EXPECT_FALSE(ConfigCapXML::ParseContentMgmtSearchResultXML(found, kPage, "Other"));
  EXPECT_TRUE(ConfigCapXML::ParseContentMgmtSearchResultXML(found, kPage, "CMSearchResult"));
  const Observed seen = Answered(search, kPage);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.error, 0U);
  EXPECT_EQ(found.matchList.items.size(), 2U);
  EXPECT_EQ(seen.Sent().line, "POST /KORVA/ContentMgmt/search\r\n");
  EXPECT_EQ(seen.Sent().timeoutMs, 10000U);
  EXPECT_NE(seen.Sent().body.find(R"(<CMSearchDescription version="1.0">)"), std::string::npos);
  EXPECT_NE(ConfigCapXML::MakeSearchDesXML(RuleSearchCondition())
                .find(R"(<SmartSearchDescription version="1.0">)"),
            std::string::npos);

  const Observed refused = Refused(search, 7);
  EXPECT_EQ(refused.error, 7U);
  EXPECT_EQ(refused.errors, Texts());
  EXPECT_EQ(refused.lastError.code, 0);
  ExpectGrowth(search, {.step = 1048576, .extendedErrors = true});
}

}  // namespace
}  // namespace Orvane
