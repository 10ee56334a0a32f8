#include "Orvane/records/statistics/PeopleCounting.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "core/JsonPaging.h"
#include "core/XmlReader.h"
#include "core/XmlWriter.h"

namespace Orvane {
namespace {

using Data = PeopleCountingData;

/// A gender or an age group: its word in documents, and its members.
struct Group {
  std::string_view word;
  PeopleCountingDetail Data::* count;
  PeopleCountingDetail Data::* enter;
  PeopleCountingDetail Data::* exit;
  std::string_view xmlWord = word;
};

constexpr Group kGenders[] = {
    {"male", &Data::maleCount, &Data::maleEnter, &Data::maleExit},
    {"female", &Data::femaleCount, &Data::femaleEnter, &Data::femaleExit},
    {"unknown", &Data::unknownCount, &Data::unknownEnter, &Data::unknownExit},
};

constexpr Group kAges[] = {
    {"infant", &Data::infantCount, &Data::infantEnter, &Data::infantExit},
    {"kid", &Data::kidCount, &Data::kidEnter, &Data::kidExit},
    {"child", &Data::childCount, &Data::childEnter, &Data::childExit},
    {"teenager", &Data::teenagerCount, &Data::teenagerEnter, &Data::teenagerExit},
    {"young", &Data::youngCount, &Data::youngEnter, &Data::youngExit},
    {"prime", &Data::primeCount, &Data::primeEnter, &Data::primeExit},
    {"middle", &Data::middleCount, &Data::middleEnter, &Data::middleExit},
    {"middleAged", &Data::middleAgedCount, &Data::middleAgedEnter, &Data::middleAgedExit},
    {"old", &Data::oldCount, &Data::oldEnter, &Data::oldExit},
    {"unknownAge", &Data::unknownAgeCount, &Data::unknownAgeEnter, &Data::unknownAgeExit,
     "unknown"},
};

int Sum(int first, int second) { return ClampToInt(static_cast<long long>(first) + second); }

int Difference(int first, int second) { return ClampToInt(static_cast<long long>(first) - second); }

/// Replaces each number that `value` reports by `combine(held, reported)`.
void ReadNumbers(const Json::Value& value, PeopleCountingDetail& out, int (*combine)(int, int)) {
  json::ReadValue(value, [&](json::Reader detail) {
    const auto read = [&](const char* key, int& number) {
      const json::Reader reported = detail[key];
      if (reported.IsPresent()) number = combine(number, reported.As<int>());
    };
    read("originalPeopleNumber", out.originalPeopleNumber);
    read("accuratePeopleNumber", out.accuratePeopleNumber);
    read("duplicatePeopleNumber", out.duplicatePeopleNumber);
    read("filteredOutPeopleNumber", out.filteredOutPeopleNumber);
  });
}

void ReadDirection(json::Reader entry, PeopleCountingDetail& enter, PeopleCountingDetail& exit) {
  const auto direction = entry["directionValue"].As<std::string>();
  if (direction == "enter") enter.Parse(entry.Value());
  if (direction == "exit") exit.Parse(entry.Value());
}

PeopleCountingDetail Remaining(const PeopleCountingDetail& enter,
                               const PeopleCountingDetail& exit) {
  return {
      .accuratePeopleNumber = Difference(enter.accuratePeopleNumber, exit.accuratePeopleNumber),
      .duplicatePeopleNumber = Difference(enter.duplicatePeopleNumber, exit.duplicatePeopleNumber),
      .filteredOutPeopleNumber =
          Difference(enter.filteredOutPeopleNumber, exit.filteredOutPeopleNumber),
  };
}

void ReadGroups(json::Reader list, const char* wordKey, std::span<const Group> groups, Data& out) {
  list.VisitItems([&](json::Reader entry) {
    const auto group = std::ranges::find(groups, entry[wordKey].As<std::string>(), &Group::word);
    if (group == groups.end()) return;
    ReadDirection(entry, out.*group->enter, out.*group->exit);
    out.*group->count = Remaining(out.*group->enter, out.*group->exit);
  });
}

void ReadMatch(json::Reader match, Data& out) {
  match.Read("groupID", out.groupID)
      .Read("TimeSpan", "startTime", out.startTime)
      .Read("TimeSpan", "endTime", out.endTime)
      .VisitEach("DirectionCountingList", [&](json::Reader entry) {
        ReadDirection(entry, out.directionEnter, out.directionExit);
      });
  ReadGroups(match["GenderCountingList"], "genderValue", kGenders, out);
  ReadGroups(match["AgeGroupCountingList"], "ageGroupValue", kAges, out);
}

void ReadXmlGroups(xml::Cursor list, const char* name, std::span<const Group> groups, Data& out) {
  list.VisitEach(name, [&](xmlNode* element) {
    std::string word;
    xml::Cursor entry = xml::Markup(element).Read("value", word);
    const auto group = std::ranges::find(groups, word, &Group::xmlWord);
    if (group != groups.end()) entry.Read("count", (out.*group->count).accuratePeopleNumber);
    return true;
  });
}

void ReadXmlMatch(xmlNode* element, Data& out) {
  out.groupID = "1";
  xml::Markup(element)
      .Inside("timeSpan",
              [&](xml::Cursor span) {
                span.Read("startTime", out.startTime).Read("endTime", out.endTime);
              })
      .Read("enterCount", out.directionEnter.accuratePeopleNumber)
      .Read("exitCount", out.directionExit.accuratePeopleNumber)
      .Inside("GenderList", [&](xml::Cursor list) { ReadXmlGroups(list, "Gender", kGenders, out); })
      .Inside("AgeGroupList",
              [&](xml::Cursor list) { ReadXmlGroups(list, "AgeGroup", kAges, out); });
}

struct TimeSpan {
  std::string start;
  std::string end;
};

/// A span for each end time.
std::vector<TimeSpan> PairUp(const std::vector<std::string>& starts,
                             const std::vector<std::string>& ends) {
  std::vector<TimeSpan> spans;
  for (std::size_t i = 0; i < ends.size(); ++i) {
    spans.push_back({i < starts.size() ? starts[i] : "", ends[i]});
  }
  return spans;
}

void WriteSpan(json::Writer out, const TimeSpan& span) {
  out.Write("startTime", span.start).Write("endTime", span.end);
}

void WriteXmlSpan(xml::Tree& out, const TimeSpan& span) {
  out.Open("timeSpan").Leaf("startTime", span.start).Leaf("endTime", span.end).Close();
}

}  // namespace

void PeopleCountingDetail::Parse(const Json::Value& value) {
  ReadNumbers(value, *this, [](int /*held*/, int reported) { return reported; });
}

void PeopleCountingDetail::ParseEx(const Json::Value& value) { ReadNumbers(value, *this, Sum); }

std::string PCDeviceGroupSearchParam::CreateJsonParser(
    const PCDeviceGroupSearchParam& search) const {
  return json::WriteDocument([&](json::Writer root) {
    json::WritePageWindow(root, search)
        .Write("searchID", search.searchID)
        .Each("CameraGroupList", "groupID", search.groupID, json::kOmitEmpty)
        .Write("reportType", search.reportType)
        .Each("TimeSpanList", PairUp(search.startTime, search.endTime), WriteSpan);
  });
}

void PCDeviceGroupResult::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root.Read("responseStatusStrg", responseStatusStrg)
        .Read("numOfMatches", numOfMatches)
        .Each("MatchList", MatchList, ReadMatch);
  });
}

xmlNode* PCDeviceSearchParam::CreateXmlNodePtr() const {
  return xml::Tree("CountingStatisticsDescription")
      .Leaf("reportType", reportType)
      .Leaf("statisticType", "all")
      .Open("timeSpanList")
      .Each(PairUp(startTime, endTime), WriteXmlSpan)
      .Close()
      .Open("PagingSearchCond")
      .Leaf("searchID", searchID)
      .Leaf("searchResultPosition", searchResultPosition)
      .Leaf("maxResults", maxResults)
      .Release();
}

std::string PCDeviceSearchParam::Make() const { return MakeXmlString(*this, "2.0"); }

void PCDeviceResult::Parse(const char* text) {
  if (text == nullptr) return;
  const std::string reply = text;
  status.Parse(reply);
  xml::ReadMarkup(reply, "CountingStatisticsResult", [&](xmlNode* root) {
    xml::Markup(root)
        .Read("responseStatusStrg", responseStatusStrg)
        .Inside("matchList",
                [&](xml::Cursor list) { list.Each("matchElement", matchList, ReadXmlMatch); });
  });
}

}  // namespace Orvane
