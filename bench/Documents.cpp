#include "Documents.h"

#include <json/json.h>
#include <libxml/parser.h>

#include "Base/StringUtil.h"
#include "Orvane/Orvane.h"

namespace Orvane::bench {
namespace {

/// `entry` repeated, with its number in place of each '#'.
std::string Repeat(int entries, const std::string& entry, const char* separator = "\n") {
  std::string text;
  for (int number = 1; number <= entries; ++number) {
    if (number > 1) text += separator;
    text += Base::StringUtil::StringReplace(entry, "#", std::to_string(number));
  }
  return text;
}

void ParseXml(const std::string& text) {
  xmlFreeDoc(xmlParseDoc(reinterpret_cast<const xmlChar*>(text.c_str())));
}

void ParseJson(const std::string& text) {
  Json::Value root;
  Json::Reader().parse(text, root);
}

std::string Ports(int entries) {
  return "<PortBasicList version=\"2.0\">\n" + Repeat(entries, R"(<PortBasic>
<id>#</id>
<enabled>true</enabled>
<speed>1000M</speed>
<portMode>full</portMode>
<flowCtrlEnabled>false</flowCtrlEnabled>
<poeEnabled>true</poeEnabled>
<priorVlaue>3</priorVlaue>
</PortBasic>)") +
         "\n</PortBasicList>";
}

std::size_t ReadPorts(const std::string& text) {
  PortBasicList list;
  list.Parse(text);
  return list.portBasic.size();
}

std::string Recordings(int entries) {
  return R"({"statusCode": 1, "statusString": "OK", "SearchResult": {"searchID": "5E2A",
    "responseStatusStrg": "MORE", "numOfMatches": 50, "totalMatches": 800, "matchList": [)" +
         Repeat(entries,
                R"({"channelID": #, "targetTypes": ["human", "vehicle"], "RecordInfoList": [
    {"RecordTime": {"startTime": "2024-05-17T08:00:00+08:00", "endTime": "2024-05-17T08:05:00+08:00"}},
    {"RecordTime": {"startTime": "2024-05-17T09:00:00+08:00", "endTime": "2024-05-17T09:05:00+08:00"}}]})",
                ",\n") +
         "]}}";
}

std::size_t ReadRecordings(const std::string& text) {
  return TargetSearchResult(text).matchList.size();
}

constexpr Document kDocuments[] = {
    {"PortBasicList", Ports, ReadPorts, ParseXml},
    {"TargetSearchResult", Recordings, ReadRecordings, ParseJson},
};

}  // namespace

std::span<const Document> Documents() { return kDocuments; }

}  // namespace Orvane::bench
