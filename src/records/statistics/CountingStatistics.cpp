#include "Orvane/records/statistics/CountingStatistics.h"

#include <iterator>
#include <span>

#include "core/XmlReader.h"
#include "core/XmlWriter.h"

namespace Orvane {
namespace {

constexpr const char* kStatisticTypes[] = {"enternum", "exitnum", "all"};
constexpr const char* kReportTypes[] = {"", "daily", "weekly", "monthly", "yearly"};

/// The empty text for a number that has no word.
const char* WordFor(int number, std::span<const char* const> words) {
  return number >= 0 && number < std::ssize(words) ? words[number] : "";
}

std::string ReplaceFirst(std::string text, char from, char to) {
  if (const std::size_t at = text.find(from); at != std::string::npos) text[at] = to;
  return text;
}

std::string JoinedByCommas(const std::vector<int>& numbers) {
  std::string text;
  for (const int number : numbers) text.append(text.empty() ? "" : ",").append(ToString(number));
  return text;
}

void ReadTime(xmlNode* element, std::string& out) {
  out = ReplaceFirst(xml::LeafText(element), 'T', ' ');
}

void ReadRegion(xmlNode* element, CSRegion& out) {
  xml::Markup(element)
      .Read("id", out.id)
      .Read("enterCount", out.enterCount)
      .Read("exitCount", out.exitCount);
}

void ReadMatch(xmlNode* element, CSElement& out) {
  xml::Cursor fields = xml::Markup(element);
  xml::Markup(fields.Take("timeSpan"))
      .Read("startTime", out.startTime, ReadTime)
      .Read("endTime", out.endTime, ReadTime);
  xml::Markup(fields.Take("RegionList")).Each("Region", out.regionList, ReadRegion);
}

}  // namespace

std::string CSDescription::make() const {
  return xml::Lines(xml::kCrLf)
      .Open("CountingStatisticsDescription", xml::VersionThenNamespace(kCountingSchemaNamespace))
      .Leaf("statisticType", WordFor(statisticType, kStatisticTypes))
      .Leaf("reportType", WordFor(reportType, kReportTypes))
      .Open("timeSpanList")
      .Open("timeSpan")
      .Leaf("startTime", ReplaceFirst(startTime, ' ', 'T'))
      .Leaf("endTime", ReplaceFirst(endTime, ' ', 'T'))
      .Close()
      .Close()
      .LeafUnlessEmpty("MinTimeInterval", minTimeInterval)
      .Leaf("regionID", JoinedByCommas(regionID))
      .Finish();
}

void CSRegion::Parse(const std::string& text) {
  xml::ReadMarkup(text, xml::kAnyRoot, [&](xmlNode* root) { ReadRegion(root, *this); });
}

void CSElement::Parse(const std::string& text) {
  xml::ReadMarkup(text, "matchElement", [&](xmlNode* root) { ReadMatch(root, *this); });
}

void CSResult::Parse(const std::string& text) {
  xml::ReadMarkup(text, "CountingStatisticsResult", [&](xmlNode* root) {
    xml::Markup(root)
        .Read("responseStatus", responseStatus)
        .Inside("matchList",
                [&](xml::Cursor matches) { matches.Each("matchElement", matchList, ReadMatch); });
  });
}

}  // namespace Orvane
