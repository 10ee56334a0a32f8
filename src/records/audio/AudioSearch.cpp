#include "Orvane/records/audio/AudioSearch.h"

#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "core/JsonPaging.h"
#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {
namespace {

json::Writer WritePage(json::Writer out, const AudioSearchDescription& search) {
  return json::WritePageWindow(out.Write("searchID", search.searchID), search);
}

json::Reader ReadPage(json::Reader page, AudioSearchResult& out) {
  return json::ReadPageCounts(page.With(json::kIfPresent), out);
}

void ReadKilobytes(json::Reader size, long long& bytes) { bytes = size.As<int>() * 1024LL; }

void ReadMegabytes(json::Reader size, long long& bytes) {
  constexpr float kPastRange = 0x1p63F;
  const float scaled = size.As<float>() * 1024 * 1024;
  if (!(scaled >= -kPastRange && scaled < kPastRange)) json::Stop();
  bytes = static_cast<long long>(scaled);
}

/// The number that a text begins with. Without one, or out of range, the reading ends.
long long LeadingNumber(const char* text) {
  char* end = nullptr;
  errno = 0;
  const long long number = std::strtoll(text, &end, 10);
  if (end == text || errno == ERANGE) json::Stop();
  return number;
}

/// The text with plain ampersands, however many times they were escaped.
std::string WithPlainAmpersands(const std::string& text) {
  constexpr std::string_view kEscaped = "&amp;";
  std::string plain;
  for (const char c : text) {
    plain += c;
    if (plain.ends_with(kEscaped)) plain.resize(plain.size() - kEscaped.size() + 1);
  }
  return plain;
}

/// A name or a size in the address holds over the match's own.
void ReadPlaybackAddress(json::Reader address, AudioSearchResultNode& out) {
  constexpr std::string_view kName = "name=";
  constexpr std::string_view kSize = "&size=";
  out.playbackURI = WithPlainAmpersands(address.As<std::string>());
  const std::string& uri = out.playbackURI;
  if (const std::size_t name = uri.find(kName); name != std::string::npos) {
    const std::string rest = uri.substr(name + kName.size());
    out.audioName = rest.substr(0, rest.find(kSize));
  }
  if (const std::size_t size = uri.find(kSize); size != std::string::npos) {
    out.audioFileSize = LeadingNumber(uri.c_str() + size + kSize.size());
  }
}

void ReadDetection(json::Reader match, AudioSearchResultNode& out) {
  match.With(json::kIfPresent)
      .Read("audioID", out.audioID)
      .Read("audioType", out.audioType)
      .Read("userDefinedAudioName", out.userDefinedAudioName)
      .Read("matchLevel", out.matchLevel)
      .Read("time", out.time)
      .Read("audioUrl", out.audioUrl)
      .Read("audioFileSize", out.audioFileSize, ReadKilobytes)
      .Read("audioName", out.audioName);
  out.recordType = "alarm";
  out.eventType = "AIOP_AudioDetection";
}

void ReadRecording(json::Reader match, AudioSearchResultNode& out) {
  match.With(json::kIfPresent)
      .Read("channelID", out.audioID)
      .Read("fileName", out.audioName)
      .Read("fileSize", out.audioFileSize, ReadMegabytes)
      .Read("fileURL", out.audioUrl)
      .Read("startTime", out.time)
      .Read("endTime", out.endTime)
      .Read("recordType", out.recordType)
      .Read("eventType", out.eventType)
      .Inside("AIOP_AudioDetection",
              [&](json::Reader detection) {
                detection.Read("audioType", out.audioType)
                    .Read("userDefinedAudioName", out.userDefinedAudioName)
                    .Read("matchLevel", out.matchLevel);
              })
      .Read("playbackURI", out, ReadPlaybackAddress)
      .Read("audioCompressionType", out.audioCompressionType);
}

}  // namespace

std::string AudioSearchDescription::Make() const {
  return json::WriteDocument([&](json::Writer root) {
    WritePage(root["SearchDescription"], *this)
        .Each("audioID", idList)
        .Write("startTime", startTime)
        .Write("endTime", endTime);
  });
}

std::string AudioSearchDescription::makeRecordSearchParam() const {
  return json::WriteDocument([&](json::Writer root) {
    const json::Writer search = WritePage(root["AudioSearch"], *this).Each("channels", idList);
    search["TimeSpan"].Write("startTime", startTime).Write("endTime", endTime);
    search["recordTypeList"].Append().Assign("CMR");
  });
}

void AudioSearchResult::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    ReadPage(root["SearchResult"], *this).Each("ResultList", matches, ReadDetection);
  });
}

void AudioSearchResult::parseAudioRecordResult(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    ReadPage(root, *this).Each("MatchResults", matches, ReadRecording);
  });
}

}  // namespace Orvane
