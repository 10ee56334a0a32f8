#include "Orvane/records/audio/AudioDownload.h"
#include "Orvane/records/audio/AudioLibrary.h"
#include "Orvane/records/audio/AudioSearch.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kDetections[] = R"({"statusCode": 1, "SearchResult": {
  "responseStatusStrg": "MORE", "numOfMatches": 1, "totalMatches": 9, "ResultList": [
    {"audioID": 2, "audioType": "glass", "userDefinedAudioName": "Window", "matchLevel": 3,
     "time": "08:00", "audioUrl": "/a", "audioFileSize": 3000000, "audioName": "a.wav"}]}})";

constexpr char kRecordings[] = R"({"responseStatusStrg": "OK", "totalMatches": 1, "MatchResults": [
  {"channelID": 4, "fileName": "b.wav", "fileSize": 1.5, "fileURL": "/b", "startTime": "09:00",
   "endTime": "09:05", "recordType": "timing", "eventType": "none",
   "AIOP_AudioDetection": {"audioType": "cry", "userDefinedAudioName": "Baby", "matchLevel": 5},
   "playbackURI": "rtsp://example.com/?a=1&amp;amp;name=clip01&amp;size=2048",
   "audioCompressionType": "PCM"}]})";

AudioSearchResult Recordings(const std::string& reply) {
  AudioSearchResult page;
  page.parseAudioRecordResult(reply);
  return page;
}

TEST(AudioSearch, WritesBothSearches) {
  AudioSearchDescription search{20, 10, "s-1", "08:00", "09:00"};
  EXPECT_TRUE(SameJson(search.Make(), R"({"SearchDescription": {
    "searchID": "s-1", "searchResultPosition": 20, "maxResults": 10, "audioID": null,
    "startTime": "08:00", "endTime": "09:00"}})"));

  search.idList = {1, 2};
  EXPECT_TRUE(SameJson(search.makeRecordSearchParam(), R"({"AudioSearch": {
    "searchID": "s-1", "searchResultPosition": 20, "maxResults": 10, "channels": [1, 2],
    "TimeSpan": {"startTime": "08:00", "endTime": "09:00"}, "recordTypeList": ["CMR"]}})"));
}

TEST(AudioSearch, ReadsDetectedSounds) {
  const AudioSearchResult page(kDetections);

  const AudioSearchResultNode& match = page.matches.at(0);
  EXPECT_EQ(List(page.status.statusCode, page.numOfMatches, page.totalMatches, match.audioID,
                 match.matchLevel),
            List(1, 1, 9, 2, 3));
  EXPECT_EQ(
      Texts(page.responseStatusStrg, match.audioType, match.userDefinedAudioName, match.time,
            match.audioUrl, match.audioName, match.recordType, match.eventType),
      Texts("MORE", "glass", "Window", "08:00", "/a", "a.wav", "alarm", "AIOP_AudioDetection"));
  EXPECT_EQ(match.audioFileSize, 3072000000);
  SurvivesDamage<AudioSearchResult>(kDetections);
}

TEST(AudioSearch, ReadsRecordings) {
  const AudioSearchResult page = Recordings(kRecordings);

  const AudioSearchResultNode& match = page.matches.at(0);
  EXPECT_EQ(List(page.numOfMatches, page.totalMatches, match.audioID, match.matchLevel),
            List(-1, 1, 4, 5));
  EXPECT_EQ(Texts(match.audioUrl, match.time, match.endTime, match.recordType, match.eventType,
                  match.audioType, match.userDefinedAudioName, match.audioCompressionType),
            Texts("/b", "09:00", "09:05", "timing", "none", "cry", "Baby", "PCM"));
  EXPECT_EQ(match.playbackURI, "rtsp://example.com/?a=1&name=clip01&size=2048");
  SurvivesDamage(kRecordings, Recordings);
}

TEST(AudioSearch, TakesFromAPlaybackAddressOnlyWhatItHolds) {
  const struct {
    std::string address;
    std::string name;
    long long size;
  } cases[] = {{"/?name=clip&amp;size= 2048x", "clip", 2048},
               {"/plain/address", "b.wav", 1572864},
               {"/?name=clip", "clip", 1572864},
               {"/?a=1&size=7", "b.wav", 7},
               {"/?a=1&size=7&name=clip", "clip", 7}};
  for (const auto& [address, name, size] : cases) {
    const AudioSearchResult page =
        Recordings(R"({"MatchResults": [{"fileName": "b.wav", "fileSize": 1.5, "playbackURI": ")" +
                   address + R"("}]})");
    EXPECT_EQ(page.matches.at(0).audioName, name) << address;
    EXPECT_EQ(page.matches.at(0).audioFileSize, size) << address;
  }
}

TEST(AudioSearch, ASizeThatIsNo64BitNumberEndsThePage) {
  for (const std::string size : {R"("fileSize": 1e13)", R"("playbackURI": "&size=big")",
                                 R"("playbackURI": "&size=9223372036854775808")"}) {
    EXPECT_EQ(Recordings(R"({"MatchResults": [{}, {)" + size + "}, {}]}").matches.size(), 1U)
        << size;
  }
}

TEST(AudioLibrary, ImportsAClip) {
  EXPECT_TRUE(SameJson(AudioImportAudioLibData{"/a", "lib-1", 2, "Pane", "glass"}.Make(), R"({
    "SourceData": {"audioUrl": "/a"},
    "DestinationData": {"audioLibID": "lib-1", "audioID": 2, "sampleName": "Pane",
                        "audioType": "glass"}})"));

  constexpr char kReply[] = R"({"audioSampleID": "sample-3"})";
  EXPECT_EQ(AudioImportAudioLibResult(kReply).audioSampleID, "sample-3");
  SurvivesDamage<AudioImportAudioLibResult>(kReply);
}

TEST(AudioLibrary, ListsTheLibraries) {
  constexpr char kReply[] =
      R"({"AudioLibBaseCfgList": [{"audioLibID": 7, "audioLibName": "Yard"}]})";
  const AudioLibBaseCfg library = AudioLibBaseConfig(kReply).audioLibBaseCfgList.at(0);

  EXPECT_EQ(Texts(library.audioLibID, library.audioLibName), Texts("7", "Yard"));
  SurvivesDamage<AudioLibBaseConfig>(kReply);
}

TEST(AudioDownload, AsksByTimeAndReadsThePath) {
  EXPECT_TRUE(SameJson(CAudioDownloadByTimeParamCfg{"08:00", ""}.Make(),
                       R"({"startTime": "08:00", "endTime": ""})"));

  constexpr char kReply[] = R"({"audioFile": {"filePath": "a.mp3"}})";
  CAudioDownloadByTimeCfg file(kReply);
  EXPECT_EQ(file.filePath, "a.mp3");
  file.Parse("{}");
  EXPECT_EQ(file.filePath, "") << "a reply without a path does not keep the last one";
  SurvivesDamage<CAudioDownloadByTimeCfg>(kReply);
}

}  // namespace
}  // namespace Orvane
