#include "Orvane/core/Errors.h"
#include "Orvane/records/video/AudioVideoCompressInfo.h"
#include "Orvane/records/video/CurrentCompressInfo.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kCurrent[] = R"(<CurrentCompressInfo>
  <ChannelNumber>4</ChannelNumber>
  <VideoEncodeType>1,2,,5</VideoEncodeType><VideoResolution>19,27</VideoResolution>
  <VideoFrameRate><Range>12</Range></VideoFrameRate>
  <VideoBitrate><Min>32</Min><Max>4096</Max></VideoBitrate>
  <SubChannelList>
    <SubChannelEntry/>
    <SubChannelEntry><index>2</index><VideoResolutionList>
      <VideoResolutionEntry/>
      <VideoResolutionEntry>
        <Index>-3</Index><VideoFrameRate><Range>13</Range></VideoFrameRate>
        <VideoBitrate><Range>64</Range></VideoBitrate>
      </VideoResolutionEntry>
    </VideoResolutionList></SubChannelEntry>
  </SubChannelList>
</CurrentCompressInfo>)";

constexpr char kCompression[] = R"(<AudioVideoCompressInfo>
  <AudioCompressInfo>
    <Audio>
      <ChannelList><ChannelEntry/><ChannelEntry>
        <ChannelNumber>21</ChannelNumber>
        <MainAudioEncodeType><Range>1</Range></MainAudioEncodeType>
        <SubAudioEncodeType><Range>2</Range></SubAudioEncodeType>
        <EventAudioEncodeType><Range>3</Range></EventAudioEncodeType>
        <Stream3AudioEncodeType><Range>4</Range></Stream3AudioEncodeType>
        <AudioInType><Range>5</Range></AudioInType>
        <AudioInVolume><Min>0</Min><Max>100</Max></AudioInVolume>
      </ChannelEntry></ChannelList>
      <audioOutVolumeLevel min="0" max="15"/>
    </Audio>
    <VoiceTalk><ChannelList><ChannelEntry/><ChannelEntry>
      <ChannelNumber>22</ChannelNumber>
      <VoiceTalkEncodeType><Range>6</Range></VoiceTalkEncodeType>
      <VoiceTalkInType><Range>7</Range></VoiceTalkInType>
    </ChannelEntry></ChannelList></VoiceTalk>
  </AudioCompressInfo>
  <VideoCompressInfo><ChannelList><ChannelEntry/><ChannelEntry>
    <ChannelNumber>23</ChannelNumber>
    <MainChannel>
      <VideoEncodeType><Range>8</Range></VideoEncodeType>
      <VideoEncodeEfficiency><Range>9</Range></VideoEncodeEfficiency>
      <VideoCabac>true</VideoCabac>
      <VideoResolutionList><VideoResolutionEntry/><VideoResolutionEntry>
        <Index>27</Index><Name>1080p</Name><Resolution>1920*1080</Resolution>
        <VideoFrameRate>25,,50</VideoFrameRate><VideoFrameRateN>30</VideoFrameRateN>
        <VideoBitrate><Range>10</Range></VideoBitrate>
      </VideoResolutionEntry></VideoResolutionList>
      <IntervalBPFrame><Range>11</Range></IntervalBPFrame><EFrame>24</EFrame>
      <FormatType><Range>12</Range></FormatType>
      <PassiveTransFormatType><Range>13</Range></PassiveTransFormatType>
      <GBModeFormatType><Range>14</Range></GBModeFormatType><AutoMatchSupport opt="0,1"/>
    </MainChannel>
    <SubChannelList>
      <SubChannelEntry/>
      <SubChannelEntry><index>25</index><EFrame>26</EFrame></SubChannelEntry>
      <SubChannelEntry><EFrame>27</EFrame><index>28</index></SubChannelEntry>
    </SubChannelList>
    <EventChannel><EFrame>29</EFrame></EventChannel>
    <Stream3><EFrame>30</EFrame></Stream3>
  </ChannelEntry></ChannelList></VideoCompressInfo>
</AudioVideoCompressInfo>)";

template <class Channels>
Operation AskFor(AudioVideoCompressInfo& out, Channels audio, Channels talk, Channels video) {
  return [=, &out](unsigned int& error, int userId) {
    return AudioVideoCompressInfo::GetAudioVideoCompressInfo(out, error, userId, audio, talk,
                                                             video);
  };
}

void ExpectLimitLines(const Observed& seen, const std::string& operation) {
  const std::string rest =
      "failure to CCapabilityApp::" + operation + ", userID = [user], error code = [43]";
  EXPECT_EQ(seen.debugs, Texts("[kvd]" + rest));
  EXPECT_EQ(seen.errors, Texts("[KVD]" + rest));
}

TEST(CurrentCompressInfo, IsFetchedAndRead) {
  CurrentCompressInfo info;
  const Operation get = Into(info, CurrentCompressInfo::GetCurrentCompressInfo, 1, 2, 19);
  ExpectLimitLines(ExpectGrowth(get, {.step = 8192, .limit = 81920, .extendedErrors = true}),
                   "GetCurrentCompressInfo");
  const Observed seen = Answered(get, kCurrent);

  EXPECT_EQ(seen.Sent().command, 4U);
  EXPECT_EQ(seen.Sent().body,
            "<CurrentCompressInfo><ChannelNumber>1</ChannelNumber><VideoEncodeType>2"
            "</VideoEncodeType><VideoResolution>19</VideoResolution></CurrentCompressInfo>");
  EXPECT_EQ(info.channelNumber, 4U);
  EXPECT_EQ(info.videoEncodeType, List(1, 2, 5));
  EXPECT_EQ(info.videoResolution, List(19, 27));
  EXPECT_EQ(info.videoFrameRate.range, List(12));
  EXPECT_EQ(info.videoBitrate.minMax, Range(32, 4096));
  EXPECT_EQ(info.subChannelList.at(0).index, 2U);
  const VideoResolutionEntry& resolution = info.subChannelList.at(0).videoResolutionList.at(0);
  EXPECT_EQ(resolution.index, -3);
  EXPECT_EQ(resolution.videoFrameRate.range, List(13));
  EXPECT_EQ(resolution.videoBitrate.range.range, List(64));
  SurvivesDamage<CurrentCompressInfo>(kCurrent);
}

TEST(AudioVideoCompressInfo, IsRead) {
  const AudioVideoCompressInfo info(kCompression);

  // Empty entries are skipped, except among video channels and resolutions.
  const ChannelEntryOfAudio& audio = info.audioCompressInfo.audio.channelList.at(0);
  const ChannelEntryOfVoiceTalk& talk = info.audioCompressInfo.voiceTalk.channelList.at(0);
  const ChannelEntryOfVCI& video = info.videoCompressInfo.channelList.at(1);
  const MainChannel& main = video.mainChannel;
  const VideoResolutionEntryOfAVCI& resolution = main.videoResolutionList.at(1);
  const std::vector<SubChannelEntry>& subs = video.subChannelList;

  int code = 0;
  for (const RangeElement& codes :
       {audio.mainAudioEncodeType, audio.subAudioEncodeType, audio.eventAudioEncodeType,
        audio.stream3AudioEncodeType, audio.audioInType, talk.voiceTalkEncodeType,
        talk.voiceTalkInType, main.videoEncodeType, main.videoEncodeEfficiency,
        resolution.videoBitrate.range, main.intervalBPFrame, main.formatType,
        main.passiveTransFormatType, main.gbModeFormatType}) {
    EXPECT_EQ(codes.range, List(++code));
  }
  EXPECT_EQ(List(audio.channelNumber, talk.channelNumber, video.channelNumber, main.eFrame,
                 subs.at(0).index, subs.at(0).eFrame, subs.at(1).eFrame, subs.at(1).index,
                 video.eventChannel.eFrame, video.stream3.eFrame),
            List(21U, 22U, 23U, 24U, 25U, 26U, 27U, 28U, 29U, 30U));
  EXPECT_EQ(audio.audioInVolume, Range(0, 100));
  EXPECT_EQ(info.audioCompressInfo.audio.audioOutVolumeLevel, Range(0, 15));
  EXPECT_TRUE(main.videoCabac);
  EXPECT_EQ(main.autoMatchSupport.opt, List(0, 1));
  EXPECT_EQ(List(main.videoResolutionList[0].index, resolution.index), List(-1, 27));
  EXPECT_EQ(Texts(resolution.name, resolution.resolution), Texts("1080p", "1920*1080"));
  EXPECT_EQ(resolution.videoFrameRate, List(25, 50));
  EXPECT_EQ(resolution.videoFrameRateN, List(30));
  SurvivesDamage<AudioVideoCompressInfo>(kCompression);
}

TEST(AudioVideoCompressInfo, AFoundListCountsTheEntriesItHeldBefore) {
  ChannelEntryOfVCI held;
  held.subChannelList.emplace_back();
  held.Parse(XmlFixture("<ChannelEntry><SubChannelList/></ChannelEntry>").First());
  EXPECT_TRUE(held.present);

  ChannelEntryOfVCI missing;
  missing.subChannelList.emplace_back();
  missing.Parse(XmlFixture("<ChannelEntry><Other/></ChannelEntry>").First());
  EXPECT_FALSE(missing.present);
}

TEST(AudioVideoCompressInfo, ReadsCabacOnlyFromWordsAndAnIndexAsUnsigned) {
  MainChannel stream(XmlFixture("<Stream3><VideoCabac>true</VideoCabac></Stream3>").First());
  stream.Parse(XmlFixture(R"(<Stream3><VideoCabac>0</VideoCabac><VideoResolutionList>
    <VideoResolutionEntry><Index>4294967294</Index></VideoResolutionEntry>
  </VideoResolutionList></Stream3>)")
                   .First());

  EXPECT_TRUE(stream.videoCabac);
  EXPECT_EQ(stream.videoResolutionList.at(0).index, -2);
}

TEST(AudioVideoCompressInfo, AsksForOneChannelOfEachKind) {
  AudioVideoCompressInfo info;
  const Observed seen = ExpectGrowth(AskFor(info, 1U, 2U, 3U),
                                     {.step = 65536, .limit = 655360, .extendedErrors = true});

  EXPECT_EQ(seen.Sent().command, 8U);
  EXPECT_EQ(seen.Sent().body,
            "<AudioVideoCompressInfo><AudioChannelNumber>1</AudioChannelNumber>"
            "<VoiceTalkChannelNumber>2</VoiceTalkChannelNumber>"
            "<VideoChannelNumber>3</VideoChannelNumber></AudioVideoCompressInfo>");
  ExpectLimitLines(seen, "GetAudioVideoCompressInfo");
}

TEST(AudioVideoCompressInfo, SizesItsBufferByTheVideoChannels) {
  AudioVideoCompressInfo info;
  const Observed none = Answered(AskFor(info, std::vector<int>(), {}, {}), kCompression);
  EXPECT_TRUE(none.result && info.present);
  EXPECT_EQ(none.Sent().body, "<AudioVideoCompressInfo></AudioVideoCompressInfo>");
  EXPECT_EQ(none.Sent().replyBufferSize, 65536U);

  const Observed two =
      ExpectGrowth(AskFor(info, List(1), {}, List(3, -4)), {.step = 131072, .limit = 1310720});
  EXPECT_EQ(two.Sent().body,
            "<AudioVideoCompressInfo><AudioChannelNumber>1</AudioChannelNumber>"
            "<VideoChannelNumber>3,-4</VideoChannelNumber></AudioVideoCompressInfo>");

  const Observed past32Bits = Answered(AskFor(info, {}, {}, std::vector(65537, 1)), kCompression);
  EXPECT_FALSE(past32Bits.result);
  EXPECT_EQ(past32Bits.error, kErrorReplyTooLarge);
  EXPECT_TRUE(past32Bits.requests.empty());
  ExpectLimitLines(past32Bits, "GetAudioVideoCompressInfo");
}

}  // namespace
}  // namespace Orvane
