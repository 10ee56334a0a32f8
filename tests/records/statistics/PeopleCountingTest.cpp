#include "Orvane/records/statistics/PeopleCounting.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr int kMax = 2147483647;

std::vector<int> Numbers(const PeopleCountingDetail& detail) {
  return {detail.originalPeopleNumber, detail.accuratePeopleNumber, detail.duplicatePeopleNumber,
          detail.filteredOutPeopleNumber};
}

constexpr char kGroupPage[] = R"({"statusCode": 1, "responseStatusStrg": "OK", "numOfMatches": 1,
  "MatchList": [{"groupID": "g-1", "TimeSpan": {"startTime": "08:00", "endTime": "09:00"},
    "DirectionCountingList": [
      {"directionValue": "enter", "originalPeopleNumber": 1, "accuratePeopleNumber": "bad",
       "duplicatePeopleNumber": 2},
      {"directionValue": "exit", "accuratePeopleNumber": 3},
      {"directionValue": "Exit", "accuratePeopleNumber": 4}],
    "GenderCountingList": [
      {"genderValue": "male", "directionValue": "enter", "originalPeopleNumber": 9,
       "accuratePeopleNumber": 7, "duplicatePeopleNumber": 6, "filteredOutPeopleNumber": 5},
      {"genderValue": "male", "directionValue": "exit", "originalPeopleNumber": 8,
       "accuratePeopleNumber": 3, "duplicatePeopleNumber": 1, "filteredOutPeopleNumber": 7}],
    "AgeGroupCountingList": [
      {"ageGroupValue": "unknownAge", "directionValue": "exit",
       "accuratePeopleNumber": -2147483648},
      {"ageGroupValue": "unknown", "directionValue": "enter", "accuratePeopleNumber": 1}]}]})";

constexpr char kDevicePage[] = R"(<CountingStatisticsResult>
  <responseStatusStrg>MORE</responseStatusStrg>
  <matchList>
    <matchElement>
      <timeSpan><startTime>08:00</startTime><endTime>09:00</endTime></timeSpan>
      <enterCount>12 people</enterCount><exitCount>99999999999</exitCount>
      <GenderList>
        <Gender><value>female</value><count>3</count></Gender>
        <Gender><count>4</count><value>male</value></Gender>
      </GenderList>
      <AgeGroupList>
        <AgeGroup><value>middleAged</value><count>5</count></AgeGroup>
        <AgeGroup><value>unknown</value><count>6</count></AgeGroup>
      </AgeGroupList>
    </matchElement>
    <matchElement><exitCount>7</exitCount></matchElement>
  </matchList>
</CountingStatisticsResult>)";

TEST(PeopleCounting, SumsStopAtTheLimit) {
  const JsonFixture numbers(R"({"originalPeopleNumber": 2, "accuratePeopleNumber": 2000000000,
    "duplicatePeopleNumber": null, "filteredOutPeopleNumber": -2000000000})");
  PeopleCountingDetail detail{.duplicatePeopleNumber = 3};
  detail.ParseEx(numbers.Value());
  detail.ParseEx(numbers.Value());
  EXPECT_EQ(Numbers(detail), List(4, kMax, 3, -kMax - 1));

  detail.Parse(numbers.Value());
  EXPECT_EQ(Numbers(detail), List(2, 2000000000, 3, -2000000000));
}

TEST(PeopleCounting, AGroupsCountIsThoseWhoEnteredLessThoseWhoLeft) {
  const PCDeviceGroupResult page(kGroupPage);

  EXPECT_EQ(page.status.statusCode, 1);
  EXPECT_EQ(page.responseStatusStrg, "OK");
  EXPECT_EQ(page.numOfMatches, 1);
  const PeopleCountingData& match = page.MatchList.at(0);
  EXPECT_EQ(Texts(match.groupID, match.startTime, match.endTime), Texts("g-1", "08:00", "09:00"));
  EXPECT_EQ(Numbers(match.directionEnter), List(1, 0, 0, 0));
  EXPECT_EQ(Numbers(match.directionExit), List(0, 3, 0, 0));
  EXPECT_EQ(Numbers(match.maleEnter), List(9, 7, 6, 5));
  EXPECT_EQ(Numbers(match.maleExit), List(8, 3, 1, 7));
  EXPECT_EQ(Numbers(match.maleCount), List(0, 4, 5, -2));
  EXPECT_EQ(match.unknownAgeEnter.accuratePeopleNumber, 0);
  EXPECT_EQ(match.unknownAgeCount.accuratePeopleNumber, kMax);
  SurvivesDamage<PCDeviceGroupResult>(kGroupPage);
}

TEST(PeopleCounting, AValueThatIsNotReadableEndsTheGroupPage) {
  PCDeviceGroupResult page(R"({"MatchList": [{"groupID": "g-1"},
    {"groupID": "g-2", "GenderCountingList": [{"genderValue": {}}]}, {"groupID": "g-3"}]})");
  ASSERT_EQ(page.MatchList.size(), 1U) << "the match being read is dropped, later ones unread";
  EXPECT_EQ(page.MatchList[0].groupID, "g-1");

  page.Parse(R"({"responseStatusStrg": "MORE", "numOfMatches": "2", "MatchList": [{}]})");
  EXPECT_EQ(page.responseStatusStrg, "MORE");
  EXPECT_EQ(page.numOfMatches, 0);
  EXPECT_EQ(page.MatchList.size(), 1U);
}

TEST(PeopleCounting, EachGenderAndAgeHasItsOwnMembers) {
  const auto entries = [](const std::string& key, const std::vector<std::string>& words,
                          int number) {
    std::string list;
    for (const std::string& word : words) {
      for (const auto& [direction, factor] : {std::pair("enter", 101), std::pair("exit", 100)}) {
        list += std::string(list.empty() ? "[" : ",") + "{\"" + key + "\": \"" + word +
                R"(", "directionValue": ")" + direction + R"(", "accuratePeopleNumber": )" +
                std::to_string(number * factor) + "}";
      }
      ++number;
    }
    return list + "]";
  };
  const std::string genders = entries("genderValue", {"male", "female", "unknown"}, 1);
  const std::string ages = entries("ageGroupValue",
                                   {"infant", "kid", "child", "teenager", "young", "prime",
                                    "middle", "middleAged", "old", "unknownAge"},
                                   4);
  const PCDeviceGroupResult page(R"({"MatchList": [{"GenderCountingList": )" + genders +
                                 R"(, "AgeGroupCountingList": )" + ages + "}]}");

  const PeopleCountingData& match = page.MatchList.at(0);
  const PeopleCountingDetail groups[][3] = {
      {match.maleCount, match.maleEnter, match.maleExit},
      {match.femaleCount, match.femaleEnter, match.femaleExit},
      {match.unknownCount, match.unknownEnter, match.unknownExit},
      {match.infantCount, match.infantEnter, match.infantExit},
      {match.kidCount, match.kidEnter, match.kidExit},
      {match.childCount, match.childEnter, match.childExit},
      {match.teenagerCount, match.teenagerEnter, match.teenagerExit},
      {match.youngCount, match.youngEnter, match.youngExit},
      {match.primeCount, match.primeEnter, match.primeExit},
      {match.middleCount, match.middleEnter, match.middleExit},
      {match.middleAgedCount, match.middleAgedEnter, match.middleAgedExit},
      {match.oldCount, match.oldEnter, match.oldExit},
      {match.unknownAgeCount, match.unknownAgeEnter, match.unknownAgeExit},
  };
  int number = 0;
  for (const auto& [count, enter, exit] : groups) {
    ++number;
    EXPECT_EQ(
        List(count.accuratePeopleNumber, enter.accuratePeopleNumber, exit.accuratePeopleNumber),
        List(number, number * 101, number * 100));
  }
}

TEST(PeopleCounting, AGroupSearchHasASpanForEachEndTime) {
  const PCDeviceGroupSearchParam blank;
  PCDeviceGroupSearchParam search;
  search.searchID = "s-1";
  search.groupID = {"g-1"};
  search.reportType = "daily";
  search.startTime = {"08:00"};
  search.endTime = {"09:00", "11:00"};

  EXPECT_TRUE(SameJson(blank.CreateJsonParser(search), R"({"searchID": "s-1",
    "searchResultPosition": 1, "maxResults": 50, "CameraGroupList": [{"groupID": "g-1"}],
    "reportType": "daily", "TimeSpanList": [
      {"startTime": "08:00", "endTime": "09:00"}, {"startTime": "", "endTime": "11:00"}]})"));
  EXPECT_TRUE(SameJson(search.CreateJsonParser(blank), R"({"searchID": "",
    "searchResultPosition": 1, "maxResults": 50, "reportType": "", "TimeSpanList": null})"));
}

TEST(PeopleCounting, ADeviceSearchHasASpanForEachEndTime) {
  PCDeviceSearchParam search;
  search.searchID = "a&b";
  search.reportType = "daily";
  search.startTime = {"08:00"};
  search.endTime = {"09:00", "11:00"};

  EXPECT_EQ(search.Make(), R"(<?xml version="1.0" encoding="UTF-8"?>
<CountingStatisticsDescription version="2.0">
  <reportType>daily</reportType>
  <statisticType>all</statisticType>
  <timeSpanList>
    <timeSpan>
      <startTime>08:00</startTime>
      <endTime>09:00</endTime>
    </timeSpan>
    <timeSpan>
      <startTime/>
      <endTime>11:00</endTime>
    </timeSpan>
  </timeSpanList>
  <PagingSearchCond>
    <searchID>a&amp;b</searchID>
    <searchResultPosition>1</searchResultPosition>
    <maxResults>50</maxResults>
  </PagingSearchCond>
</CountingStatisticsDescription>
)");
}

TEST(PeopleCounting, EachMatchOfADeviceStartsFromZero) {
  PCDeviceResult page(kDevicePage);
  page.Parse(nullptr);

  EXPECT_EQ(page.responseStatusStrg, "MORE");
  ASSERT_EQ(page.matchList.size(), 2U);
  const auto counts = [](const PeopleCountingData& match) {
    return List(match.directionEnter.accuratePeopleNumber, match.directionExit.accuratePeopleNumber,
                match.femaleCount.accuratePeopleNumber, match.maleCount.accuratePeopleNumber,
                match.middleAgedCount.accuratePeopleNumber,
                match.unknownAgeCount.accuratePeopleNumber);
  };
  const PeopleCountingData& first = page.matchList[0];
  EXPECT_EQ(Texts(first.groupID, first.startTime, first.endTime), Texts("1", "08:00", "09:00"));
  EXPECT_EQ(counts(first), List(12, kMax, 3, 0, 5, 6));
  EXPECT_EQ(counts(page.matchList[1]), List(0, 7, 0, 0, 0, 0));
  SurvivesDamage(kDevicePage,
                 [](const std::string& text) { PCDeviceResult().Parse(text.c_str()); });
}

TEST(PeopleCounting, ADeviceReplyOfAnotherKindChangesNothing) {
  PCDeviceResult page(kDevicePage);
  for (const char* other :
       {"<OtherResult><responseStatusStrg>OK</responseStatusStrg><matchList><matchElement/>"
        "</matchList></OtherResult>",
        "<CountingStatisticsResult><responseStatusStrg>OK</responseStatusStrg><matchList>"}) {
    page.Parse(other);
    EXPECT_EQ(page.responseStatusStrg, "MORE") << other;
    EXPECT_EQ(page.matchList.size(), 2U) << other;
  }
}

}  // namespace
}  // namespace Orvane
