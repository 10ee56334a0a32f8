/*
 * Generates XML and JSON documents of a chosen length and pairs each generator with the record
 * that reads it and with a bare parse by libxml2, JsonCpp or cJSON. A maker wraps numbered copies
 * of one entry in a fixed frame, and its reader returns how many entries the record ended up with.
 * Callers reach all of this through one table of function pointers and compare the returned count
 * with the number they asked for, so a maker must emit exactly that many entries.
 */
#include "Documents.h"

#include <cjson/cJSON.h>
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
    // The separator goes between entries only, since a trailing comma would make a JSON list
    // invalid; zero entries give an empty text.
    if (number > 1) text += separator;
    text += Base::StringUtil::StringReplace(entry, "#", std::to_string(number));
  }
  return text;
}

void ParseXml(const std::string& text) {
  // A failed parse gives null, which xmlFreeDoc ignores.
  xmlFreeDoc(xmlParseDoc(reinterpret_cast<const xmlChar*>(text.c_str())));
}

void ParseJson(const std::string& text) {
  Json::Value root;
  Json::Reader().parse(text, root);
}

void ParseCJson(const std::string& text) { cJSON_Delete(cJSON_Parse(text.c_str())); }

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
  // The totals in this frame stay fixed whatever `entries` is; the reader counts the items of
  // matchList instead.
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

std::string Encodings(int entries) {
  // These entries get their numbers 1 to 8 before they go into the channel, so the only '#' left
  // for the outer Repeat is the one in ChannelNumber. With 50 channels the document holds 400
  // resolution entries.
  const std::string resolutions = Repeat(8, R"(<VideoResolutionEntry>
<Index>#</Index>
<Name>HD#</Name>
<Resolution>1920*1080</Resolution>
<VideoFrameRate>0,1,2,3,4,5,6,7,8,9,10,11</VideoFrameRate>
<VideoBitrate><Min>32</Min><Max>16384</Max></VideoBitrate>
</VideoResolutionEntry>)");
  const std::string channel = R"(<ChannelEntry>
<ChannelNumber>#</ChannelNumber>
<MainChannel>
<VideoEncodeType><Range>1,2,10</Range></VideoEncodeType>
<VideoCabac>true</VideoCabac>
<VideoResolutionList>)" + resolutions +
                              R"(</VideoResolutionList>
</MainChannel>
</ChannelEntry>)";
  return "<AudioVideoCompressInfo><VideoCompressInfo><ChannelList>" + Repeat(entries, channel) +
         "</ChannelList></VideoCompressInfo></AudioVideoCompressInfo>";
}

std::size_t ReadEncodings(const std::string& text) {
  return AudioVideoCompressInfo(text).videoCompressInfo.channelList.size();
}

std::string AudioChannels(int entries) {
  return "<AudioChannelList>\n" + Repeat(entries, R"(<AudioChannel>
<id>#</id>
<enabled>true</enabled>
<type>audioOut</type>
<name>Loudspeaker # in the yard</name>
</AudioChannel>)") +
         "\n</AudioChannelList>";
}

std::size_t ReadAudioChannels(const std::string& text) {
  return CAudioChannels(text).audioChannelList.size();
}

std::string Neighbours(int entries) {
  return R"({"responseStatus": "OK", "numOfMatches": 50, "totalMatches": 50, "matchResults": [)" +
         Repeat(entries,
                R"({"portAddress": "eth#", "portAgentMode": "both", "systemName": "switch-#",
    "chassisIDType": "mac", "chassisID": "00:00:5e:00:53:01", "neighborhoodPortID": "uplink",
    "neighborhoodPortIDType": "name"})",
                ",\n") +
         "]}";
}

std::size_t ReadNeighbours(const std::string& text) {
  cJSON* tree = cJSON_Parse(text.c_str());
  const LLDPMange::SearchLLDPNeighbor::ResponseStatusData page(tree);
  // The tree belongs to this function, which has to free it; the count below comes from the
  // record's own list.
  cJSON_Delete(tree);
  return page.matchResults.size();
}

// Each row's bare parse has to fit the row's format, or comparing the times means nothing. The
// name also selects a document on read_once's command line, where the first match wins, so names
// must differ.
constexpr Document kDocuments[] = {
    {"PortBasicList", Ports, ReadPorts, ParseXml},
    {"AudioVideoCompressInfo", Encodings, ReadEncodings, ParseXml},
    {"CAudioChannels", AudioChannels, ReadAudioChannels, ParseXml},
    {"TargetSearchResult", Recordings, ReadRecordings, ParseJson},
    {"SearchLLDPNeighbor", Neighbours, ReadNeighbours, ParseCJson},
};

}  // namespace

std::span<const Document> Documents() { return kDocuments; }

}  // namespace Orvane::bench
