#include "Orvane/core/Markup.h"
#include "Orvane/records/search/HumanRecognitionSearchDescriptionXML.h"
#include "Orvane/records/search/HumanRecognitionSearchResultXML.h"
#include "Orvane/records/search/HumanRecognitionTargetsListXML.h"
#include "Orvane/records/search/VehicleRecognitionSearchDescriptionXML.h"
#include "Orvane/records/search/VehicleRecognitionSearchResultXML.h"
#include "Orvane/records/search/VehicleRecognitionTargetsListXML.h"
#include "Orvane/records/search/VehicleRecognitionXML.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

const std::string kPerson =
    "<age_group>young</age_group>\r\n<gender>male</gender>\r\n<jacet_color>red</jacet_color>\r\n"
    "<glass>yes</glass>\r\n<bag>no</bag>\r\n<ride>bike</ride>\r\n";

const std::string kVehicle = R"(<licensePlate>AB 12</licensePlate>
  <vehicleLogoRecog>1036</vehicleLogoRecog><vehicleSubLogoRecog>2</vehicleSubLogoRecog>
  <vehicleModel>3</vehicleModel><vehicleColor>white</vehicleColor><vehicleType>van</vehicleType>)";

const std::string kPicture =
    "<imageURL>/pic</imageURL><captureTime>08:00</captureTime><imageName>one</imageName>";

template <class Person>
void ExpectPerson(const Person& person) {
  EXPECT_EQ(Texts(person.age_group, person.gender, person.jacet_color, person.glass, person.bag,
                  person.ride),
            Texts("young", "male", "red", "yes", "no", "bike"));
}

template <class Vehicle>
void ExpectVehicle(const Vehicle& vehicle) {
  EXPECT_EQ(Texts(vehicle.licensePlate, vehicle.vehicleColor, vehicle.vehicleType),
            Texts("AB 12", "white", "van"));
  EXPECT_EQ(List(vehicle.vehicleLogoRecog, vehicle.vehicleSubLogoRecog, vehicle.vehicleModel),
            List(1036, 2, 3));
}

template <class Targets>
Operation PostPicture(Targets& out) {
  return [&](unsigned int& error, int userId) {
    return Targets::GetHumanRecognitionTargetsList(out, "jpeg", 4, error, userId);
  };
}

TEST(HumanRecognitionSearchDescription, ReadsWhatItWritesOntoADocument) {
  const std::string text =
      "<Any>\r\n<searchID>a&lt;b</searchID>\r\n<searchResultPosition>20</searchResultPosition>\r\n"
      "<maxResults>10</maxResults>\r\n<timeSpanList>\r\n<startTime>08:00</startTime>\r\n"
      "<endTime>09:00</endTime>\r\n</timeSpanList>\r\n<positive>1</positive>\r\n"
      "<HumanModeList>\r\n<HumanMode>\r\n<HumanInfo>\r\n" +
      kPerson +
      "</HumanInfo>\r\n<ModeInfo>\r\n<similarity>60</similarity>\r\n<modeData>QUJD</modeData>\r\n"
      "</ModeInfo>\r\n</HumanMode>\r\n</HumanModeList>\r\n</Any>\r\n";
  const HumanRecognitionSearchDescriptionXML search(text);
  ExpectPerson(search.humanModeList.modes.at(0).humanInfo);

  CMarkupSTL document;
  document.Add("Any");
  search.CreateXmlNodeParser(document);
  EXPECT_EQ(document.SubDocument(), text);
  SurvivesDamage<HumanRecognitionSearchDescriptionXML>(text);
}

TEST(HumanRecognitionSearchDescription, ReadsTheRestOfARequest) {
  constexpr char kText[] = R"(<Any>
    <positive>true</positive><eventType>entry</eventType>
    <ChannelList><Channel><channelID>4</channelID></Channel><Channel/></ChannelList>
    <totalSearchResults>99</totalSearchResults></Any>)";
  const HumanRecognitionSearchDescriptionXML search(kText);

  EXPECT_TRUE(search.positive);
  EXPECT_EQ(search.eventType, "entry");
  const std::vector<HumanChannel>& channels = search.channelList.channels;
  EXPECT_EQ(List(channels.at(0).channelID, channels.at(1).channelID, search.totalSearchResults),
            List(4, -1, 99));
  SurvivesDamage<HumanRecognitionSearchDescriptionXML>(kText);
}

TEST(HumanRecognitionSearchDescription, HasPartsThatReadTextsOfTheirOwn) {
  EXPECT_EQ(TimeSpanList("<A><endTime>09:00</endTime></A>").endTime, "09:00");
  EXPECT_EQ(ModeInfo("<A><modeData>QUJD</modeData></A>").modeData, "QUJD");
  EXPECT_EQ(HumanModeList("<A><HumanMode/><Other/></A>").modes.size(), 1U);
  EXPECT_EQ(HumanChannel("<A><channelID>4</channelID></A>").channelID, 4);
  EXPECT_TRUE(HumanChannelList("<A><Channel/></A>").present);
}

TEST(RecognitionSearchDescriptions, OnlyThatOfPersonsCountsAnEmptyPart) {
  const std::string root = "VehicleRecognitionSearchDescription";
  for (const char* part :
       {"<timeSpanList><timeSpan><endTime>09:00</endTime></timeSpan></timeSpanList>",
        "<HumanModeList/><VehicleModeList/>", "<ChannelList/>"}) {
    const std::string text = '<' + root + '>' + part + "</" + root + '>';
    EXPECT_TRUE(HumanRecognitionSearchDescriptionXML(text).present) << part;
    EXPECT_FALSE(VehicleRecognitionSearchDescriptionXML(text).present) << part;
  }
  EXPECT_TRUE(HumanMode("<A><HumanInfo/></A>").present);
  EXPECT_FALSE(VehicleMode(XmlFixture("<A><VehicleInfo/><ModeInfo/></A>").First()).present);
}

TEST(HumanRecognitionSearchResult, ReadsAPage) {
  const std::string modes = "<HumanModeList><HumanMode/><HumanMode>" + kPicture + kPerson + R"(
    <similarity>88</similarity><Rect><x>5</x></Rect><channelID>4</channelID>
    </HumanMode></HumanModeList>)";
  const std::string text =
      "<HumanRecognitionSearchResult>" + modes + "</HumanRecognitionSearchResult>";
  const HumanRecognitionSearchResultXML page(text);

  EXPECT_TRUE(page.present);
  const HumanModeResult& match = page.humanModeList.at(0);
  ExpectPerson(match);
  EXPECT_EQ(Texts(match.imageURL, match.captureTime, match.imageName),
            Texts("/pic", "08:00", "one"));
  EXPECT_EQ(List(match.similarity, match.channelID), List(88, 4));
  EXPECT_EQ(match.rect.x, 5);
  EXPECT_EQ(HumanModeListResult(XmlFixture(modes).First()).modes.size(), 1U);
  SurvivesDamage<HumanRecognitionSearchResultXML>(text);
}

TEST(HumanRecognitionTargetsList, IsFetchedAndRead) {
  const std::string text =
      "<HumanRecognitionTargetsList><HumanRecognitionTarget/><HumanRecognitionTarget>" + kPerson +
      R"(
    <Rect><y>5</y></Rect><modeData>QUJD</modeData>
    </HumanRecognitionTarget></HumanRecognitionTargetsList>)";
  HumanRecognitionTargetsListXML persons;
  const Observed seen = Answered(PostPicture(persons), text);

  EXPECT_EQ(seen.Sent().line, "POST /KORVA/Intelligent/analysisImage/human\r\n");
  EXPECT_EQ(seen.Sent().body, "jpeg");
  ExpectPerson(persons.targets.at(0));
  EXPECT_EQ(persons.targets[0].rect.y, 5);
  EXPECT_EQ(persons.targets[0].modeData, "QUJD");
  ExpectGrowth(PostPicture(persons), {.step = 16384});
  SurvivesDamage<HumanRecognitionTargetsListXML>(text);
}

TEST(VehicleRecognitionSearchDescription, IsRead) {
  const std::string text = R"(<VehicleRecognitionSearchDescription><searchID>s-1</searchID>
    <timeSpanList><startTime>08:00</startTime><endTime>09:00</endTime></timeSpanList>
    <eventType>entry</eventType>
    <VehicleModeList><VehicleMode/><VehicleMode><VehicleInfo>)" +
                           kVehicle + R"(</VehicleInfo>
      <ModeInfo><similarity>60</similarity><modeData>QUJD</modeData></ModeInfo>
    </VehicleMode></VehicleModeList>
    <ChannelList><Channel><channelID>4</channelID></Channel><Channel/></ChannelList>
    <totalSearchResults>99</totalSearchResults></VehicleRecognitionSearchDescription>)";
  const VehicleRecognitionSearchDescriptionXML search(text);

  const VehicleMode& mode = search.vehicleModeList.modes.at(0);
  ExpectVehicle(mode.vehicleInfo);
  EXPECT_EQ(Texts(search.searchID, search.timeSpanList.startTime, search.timeSpanList.endTime,
                  search.eventType, mode.modeInfo.modeData),
            Texts("s-1", "08:00", "09:00", "entry", "QUJD"));
  const std::vector<VehicleChannel>& channels = search.channelList.channels;
  EXPECT_EQ(List(mode.modeInfo.similarity, channels.at(0).channelID, channels.at(1).channelID,
                 search.totalSearchResults),
            List(60, 4, 0, 99));
  EXPECT_EQ(VehicleChannel("<Any><channelID>7</channelID></Any>").channelID, 7);
  SurvivesDamage<VehicleRecognitionSearchDescriptionXML>(text);
}

TEST(VehicleRecognitionSearchResult, ReadsAPage) {
  const std::string text =
      "<VehicleRecognitionSearchResult><VehicleModeList><VehicleMode/><VehicleMode>" + kPicture +
      kVehicle + R"(
    <similarity>88</similarity><Rect><x>5</x></Rect><vehicle_direction>a</vehicle_direction>
    <host_safe_belt>b</host_safe_belt><host_sun_board>c</host_sun_board><user_phone>d</user_phone>
    <vice_safe_belt>e</vice_safe_belt><vice_sun_board>f</vice_sun_board><channelID>4</channelID>
    </VehicleMode></VehicleModeList></VehicleRecognitionSearchResult>)";
  const VehicleRecognitionSearchResultXML page(text);

  const VehicleModeResult& match = page.vehicleModeList.at(0);
  ExpectVehicle(match);
  EXPECT_EQ(
      Texts(match.imageURL, match.vehicle_direction, match.host_safe_belt, match.host_sun_board,
            match.user_phone, match.vice_safe_belt, match.vice_sun_board),
      Texts("/pic", "a", "b", "c", "d", "e", "f"));
  EXPECT_EQ(List(match.similarity, match.channelID), List(88, 4));
  EXPECT_EQ(match.rect.x, 5);
  SurvivesDamage<VehicleRecognitionSearchResultXML>(text);
}

TEST(VehicleRecognitionSearchResult, CountsNeitherTheStatusNorAnEmptyRectangle) {
  const VehicleRecognitionSearchResultXML status(
      "<VehicleRecognitionSearchResult><responseStatus>OK</responseStatus>"
      "</VehicleRecognitionSearchResult>");
  EXPECT_EQ(status.responseStatus, "OK");
  EXPECT_FALSE(status.present);

  const VehicleRecognitionSearchResultXML page(R"(<VehicleRecognitionSearchResult>
    <searchID>s-2</searchID><responseStatus>OK</responseStatus>
    <responseStatusStrg>NO MATCH</responseStatusStrg><numOfMatches>2</numOfMatches>
    <totalMatches>7</totalMatches>
    <VehicleModeList><VehicleMode><Rect/></VehicleMode><VehicleMode><user_phone>yes</user_phone>
    </VehicleMode></VehicleModeList></VehicleRecognitionSearchResult>)");
  EXPECT_EQ(Texts(page.searchID, page.responseStatusStrg), Texts("s-2", "NO MATCH"));
  EXPECT_EQ(List(page.numOfMatches, page.totalMatches), List(2, 7));
  ASSERT_EQ(page.vehicleModeList.size(), 2U);
  EXPECT_FALSE(page.vehicleModeList[0].present);
  const VehicleModeResult& phone = page.vehicleModeList[1];
  EXPECT_TRUE(phone.present);
  EXPECT_EQ(List(phone.vehicleLogoRecog, phone.vehicleSubLogoRecog, phone.vehicleModel,
                 phone.similarity, phone.channelID),
            List(-1, -1, -1, -1, -1));
}

TEST(VehicleRecognitionTargetsList, IsFetchedInOneAttempt) {
  const std::string text =
      "<VehicleRecognitionTargetsList><VehicleRecognitionTarget/><VehicleRecognitionTarget>" +
      kVehicle + R"(
    <Rect><y>5</y></Rect><modeData>QUJD</modeData>
    </VehicleRecognitionTarget></VehicleRecognitionTargetsList>)";
  VehicleRecognitionTargetsListXML vehicles;
  const Observed seen = Answered(PostPicture(vehicles), text);

  EXPECT_EQ(seen.Sent().line, "POST /KORVA/Intelligent/analysisImage/vehicle\r\n");
  EXPECT_EQ(seen.Sent().replyBufferSize, 8192U);
  ExpectVehicle(vehicles.targets.at(0));
  EXPECT_EQ(vehicles.targets[0].rect.y, 5);
  EXPECT_EQ(vehicles.targets[0].modeData, "QUJD");

  const Observed tooLarge = Refused(PostPicture(vehicles), 43);
  EXPECT_EQ(tooLarge.requests.size(), 1U);
  EXPECT_EQ(tooLarge.errors, Texts("TRV_SDK_STDXMLConfig failed, [50]-[43]."));
  EXPECT_TRUE(vehicles.targets.empty());
  SurvivesDamage<VehicleRecognitionTargetsListXML>(text);
}

TEST(VehicleRecognitionXML, IsRead) {
  constexpr char kText[] = R"(<VehicleRecognition><VehicleRecognitionModeSearchCap>
    <searchTargetsNumMax>5</searchTargetsNumMax><eventType opt="entry,exit"/>
    <VehicleMode>
      <licensePlateNumber>a</licensePlateNumber><vehicleLogoRecog>b</vehicleLogoRecog>
      <vehicleColor>c</vehicleColor><vehicleType>d</vehicleType><similarity>0.5</similarity>
    </VehicleMode></VehicleRecognitionModeSearchCap></VehicleRecognition>)";
  const VehicleRecognitionModeSearchCap cap =
      VehicleRecognitionXML(kText).vehicleRecognitionModeSearchCap;

  EXPECT_EQ(cap.searchTargetsNumMax, 5);
  EXPECT_EQ(cap.eventType.opt, Texts("entry", "exit"));
  const VehicleXMLMode& mode = cap.vehicleMode;
  EXPECT_EQ(
      Texts(mode.licensePlateNumber, mode.vehicleLogoRecog, mode.vehicleColor, mode.vehicleType),
      Texts("a", "b", "c", "d"));
  EXPECT_EQ(mode.similarity, 0.5F);
  SurvivesDamage<VehicleRecognitionXML>(kText);
}

}  // namespace
}  // namespace Orvane
