/*
 * Reads the ability of a single decoder or encoder board and checks how it is asked for. Both
 * kinds share the root name VideoPlatformAbility and differ in the slot number and entry elements
 * below it, so each has its own fixture. The reading tests build records from text; the request
 * tests fetch the whole board or one named item, refuse names that are markup, and run past the
 * size limit for both kinds through one helper.
 */
#include "Orvane/core/Errors.h"
#include "Orvane/records/wall/CodeSubSystemAbility.h"
#include "Orvane/records/wall/DecodeSubSystemAbility.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

// The plain numbers run from 2 to 15, so a value taken from the wrong level is noticed. That
// matters where names repeat: id occurs with 4, 9 and 14, and decodeSubSystemSlotNo is 3 for the
// board but 15 inside the splice entry. The element spliceVoutType even contains a child of its
// own name.
constexpr char kDecoderBoard[] = R"(<VideoPlatformAbility version="2.0">
  <decodeSubSystemSlotNo>3</decodeSubSystemSlotNo>
  <DecodeSubSystemEntry>
    <DecodeResource>
      <decodeChanNo min="1" max="16"/><dspNum>2</dspNum>
      <DecodeResourceEntry/>
      <DecodeResourceEntry>
        <id>4</id><decodeResolution>1080p</decodeResolution>
        <validDecodeChanNum>5</validDecodeChanNum>
        <DecodeChanSelectEntry>
          <decodeChanRange min="1" max="8"/><validRangeChanNum>6</validRangeChanNum>
        </DecodeChanSelectEntry>
      </DecodeResourceEntry>
    </DecodeResource>
    <VoutResource>
      <videoOutNum>7</videoOutNum><audioOutNum>8</audioOutNum>
      <VoutResourceEntry>
        <id>9</id><voutType>HDMI</voutType><voutNo min="1" max="4"/>
        <Audio><enabled>true</enabled></Audio>
        <VoutResolutionEntry>
          <resolutionName>720p</resolutionName><index>10</index>
        </VoutResolutionEntry>
        <VoutChanDisplayEntry>
          <voutName>Left</voutName><voutID>11</voutID><displayWindowMode opt="1,,4"/>
          <relatedDecodeChan min="2" max="5"/>
        </VoutChanDisplayEntry>
      </VoutResourceEntry>
    </VoutResource>
    <VoutDisplayConstraint>
      <voutDisplayChanNum>12</voutDisplayChanNum>
      <voutDisplayChanEntry>
        <voutDisplayChanType opt="VGA"/><validChanNum>13</validChanNum>
      </voutDisplayChanEntry>
    </VoutDisplayConstraint>
    <uploadLogoMode opt="bmp"/>
    <BaseMap><enabled>1</enabled></BaseMap>
    <pictureLayer>
      <pictureLayerNo min="1" max="3"/><Transparency><enabled>true</enabled></Transparency>
    </pictureLayer>
    <decodeDelay opt="-1,2"/>
    <Playback><enabled>true</enabled></Playback>
    <VoutSplice><spliceVoutType>
      <id>14</id><strVoutType>DVI</strVoutType><decodeSubSystemSlotNo>15</decodeSubSystemSlotNo>
      <spliceVoutType opt="BNC"/>
    </spliceVoutType></VoutSplice>
    <borrowDecodeResource><enabled>true</enabled></borrowDecodeResource>
    <SeizeDecodeResource><enabled>true</enabled></SeizeDecodeResource>
  </DecodeSubSystemEntry>
</VideoPlatformAbility>)";

// The three streams have the same structure and are told apart by their index: 19 for main, 1 for
// sub and 3 for event. The word never in recordType is deliberately no known type.
constexpr char kEncoderBoard[] = R"(<VideoPlatformAbility version="2.0">
  <codeSubSystemSlotNo>2</codeSubSystemSlotNo>
  <CodeSubSystemEntry>
    <codeChanNo min="1" max="32"/>
    <Preview><enabled>true</enabled></Preview><Storage><enabled>true</enabled></Storage>
    <recordType opt="timing,never,manual"/>
    <overlayStringNum>8</overlayStringNum><videoHideNum>4</videoHideNum>
    <videoBitrate min="32" max="8192"/>
    <MainStream><videoResolutionEntry>
      <index>19</index><name>720p</name><videoResolutionWidth>1280</videoResolutionWidth>
      <videoResolutionHeight>720</videoResolutionHeight><sampleRate>-25</sampleRate>
    </videoResolutionEntry></MainStream>
    <SubStream><videoResolutionEntry><index>1</index></videoResolutionEntry></SubStream>
    <EventStream><videoResolutionEntry><index>3</index></videoResolutionEntry></EventStream>
  </CodeSubSystemEntry>
  <FineTuning><enabled>true</enabled></FineTuning>
  <codeSpitterConfig><enabled>true</enabled></codeSpitterConfig>
  <remoteUpgrade><enabled>true</enabled></remoteUpgrade>
  <serialNo min="1" max="48"/>
</VideoPlatformAbility>)";

TEST(DecodeSubSystemAbility, ReadsResourcesAndOutputs) {
  const DecodeSubSystemAbility board(kDecoderBoard);

  EXPECT_EQ(board.decodeSubSystemSlotNo, 3U);
  const DecodeResource& resources = board.decodeSubSystemEntry.decodeResource;
  EXPECT_EQ(resources.decodeChanNo, Range(1, 16));
  EXPECT_EQ(resources.dspNum, 2U);
  // Two DecodeResourceEntry elements are in the fixture, the first without content. Stopping here
  // on a wrong size protects the indexing in the next line.
  ASSERT_EQ(resources.decodeResourceEntry.size(), 1U) << "an empty entry is skipped";
  const DecodeResourceEntry& resource = resources.decodeResourceEntry[0];
  EXPECT_EQ(List(resource.id, resource.validDecodeChanNum), List(4U, 5U));
  EXPECT_EQ(resource.decodeResolution, "1080p");
  // Calling at(0) throws if the nested list is empty, so a missing entry fails the test instead of
  // reading past the end.
  EXPECT_EQ(resource.decodeChanSelectEntry.at(0).decodeChanRange, Range(1, 8));
  EXPECT_EQ(resource.decodeChanSelectEntry.at(0).validRangeChanNum, 6U);

  const VoutResource& outputs = board.decodeSubSystemEntry.voutResource;
  const VoutResourceEntry& output = outputs.voutResourceEntry.at(0);
  const VoutResolutionEntry& resolution = output.voutResolutionEntry.at(0);
  const VoutChanDisplayEntry& display = output.voutChanDisplayEntry.at(0);
  EXPECT_EQ(
      List(outputs.videoOutNum, outputs.audioOutNum, output.id, resolution.index, display.voutID),
      List(7U, 8U, 9U, 10U, 11U));
  EXPECT_EQ(Texts(output.voutType, resolution.resolutionName, display.voutName),
            Texts("HDMI", "720p", "Left"));
  EXPECT_EQ(output.voutNo, Range(1, 4));
  EXPECT_TRUE(output.audio.enabled);
  // The empty item in "1,,4" is dropped, and the window modes are unsigned, in contrast to
  // decodeDelay, which has to hold -1.
  EXPECT_EQ(display.displayWindowMode.opt, List(1U, 4U));
  EXPECT_EQ(display.relatedDecodeChan, Range(2, 5));
  SurvivesDamage<DecodeSubSystemAbility>(kDecoderBoard);
}

TEST(DecodeSubSystemAbility, ReadsConstraintsAndFeatures) {
  // The entry is kept by value because the record it comes from is a temporary; the references
  // taken below point into this copy.
  const DecodeSubSystemEntry entry = DecodeSubSystemAbility(kDecoderBoard).decodeSubSystemEntry;

  const VoutDisplayChanEntry& limit = entry.voutDisplayConstraint.voutDisplayChanEntry.at(0);
  const VoutSpliceEntry& splice = entry.voutSplice.spliceVoutType.at(0);
  // The expected 15 is the slot number of the splice entry itself. Getting 3 here would mean that
  // the board's own slot number had been read instead.
  EXPECT_EQ(List(entry.voutDisplayConstraint.voutDisplayChanNum, limit.validChanNum, splice.id,
                 splice.decodeSubSystemSlotNo),
            List(12U, 13U, 14U, 15U));
  EXPECT_EQ(limit.voutDisplayChanType.opt, Texts("VGA"));
  // strVoutType is a single text while spliceVoutType is a list of options, so the two similar
  // names must not be merged.
  EXPECT_EQ(splice.strVoutType, "DVI");
  EXPECT_EQ(splice.spliceVoutType.opt, Texts("BNC"));
  EXPECT_EQ(entry.uploadLogoMode.opt, Texts("bmp"));
  // The delay list is signed: -1 has to survive as a negative number.
  EXPECT_EQ(entry.decodeDelay.opt, List(-1, 2));
  EXPECT_EQ(entry.pictureLayer.pictureLayerNo, Range(1, 3));
  EXPECT_TRUE(entry.baseMap.present);
  EXPECT_FALSE(entry.baseMap.enabled) << "only the word true counts";
  EXPECT_TRUE(entry.pictureLayer.transparency.enabled);
  EXPECT_TRUE(entry.playback.enabled);
  EXPECT_TRUE(entry.borrowDecodeResource.enabled);
  EXPECT_TRUE(entry.seizeDecodeResource.enabled);
}

TEST(CodeSubSystemAbility, IsRead) {
  // The capture has to exist before the record is built, since the message checked below is logged
  // during parsing.
  const LogCapture log;
  const CodeSubSystemAbility board(kEncoderBoard);

  const CodeSubSystemEntry& entry = board.codeSubSystemEntry;
  EXPECT_EQ(List(board.codeSubSystemSlotNo, entry.overlayStringNum, entry.videoHideNum),
            List(2U, 8U, 4U));
  EXPECT_EQ(List(entry.codeChanNo, entry.videoBitrate, board.serialNo),
            List(Range(1, 32), Range(32, 8192), Range(1, 48)));
  // Three words go in and two types come out. The unknown one is skipped, the reading carries on
  // behind it, and the order of the rest is kept.
  EXPECT_EQ(entry.recordType, List(RecordType::kTiming, RecordType::kManual));
  EXPECT_EQ(log.Errors(), Texts("[never] is not exist in 'RecordType'."));
  const VideoResolutionEntryOfCSA& main = entry.mainStream.videoResolutionEntry.at(0);
  EXPECT_EQ(main.name, "720p");
  // The sample rate is negative in the fixture, so this field must stay signed, unlike the indexes
  // compared below.
  EXPECT_EQ(List(main.videoResolutionWidth, main.videoResolutionHeight, main.sampleRate),
            List(1280, 720, -25));
  EXPECT_EQ(List(main.index, entry.subStream.videoResolutionEntry.at(0).index,
                 entry.eventStream.videoResolutionEntry.at(0).index),
            List(19U, 1U, 3U));
  // The constructor call makes a vector of five true values, one for each flag. The first two
  // flags belong to the entry and the other three lie next to it on the board.
  EXPECT_EQ(List(entry.preview.enabled, entry.storage.enabled, board.fineTuning.enabled,
                 board.codeSpitterConfig.enabled, board.remoteUpgrade.enabled),
            std::vector(5, true));
  SurvivesDamage<CodeSubSystemAbility>(kEncoderBoard);
}

TEST(SubSystemAbility, AsksForABoardOrOneItemOfIt) {
  DecodeSubSystemAbility decoder;
  // An empty item asks for the whole board, so the body holds the slot number and no entry element
  // at all.
  const Observed whole = Answered(
      Into(decoder, DecodeSubSystemAbility::GetDecodeSubSystemAbility, 3U, ""), kDecoderBoard);
  EXPECT_TRUE(whole.result && decoder.present);
  EXPECT_EQ(whole.Sent().command, 17U);
  EXPECT_EQ(whole.Sent().body,
            R"(<VideoPlatformAbility version="2.0">)"
            "<decodeSubSystemSlotNo>3</decodeSubSystemSlotNo></VideoPlatformAbility>");

  CodeSubSystemAbility encoder;
  // A named item is wrapped in CodeSubSystemEntry behind the slot number, which is where the
  // board's reply keeps Preview as well. The reply is the full fixture, so present does not depend
  // on the item asked for.
  const Observed item = Answered(
      Into(encoder, CodeSubSystemAbility::GetCodeSubSystemAbility, 2U, "Preview"), kEncoderBoard);
  EXPECT_TRUE(item.result && encoder.present);
  EXPECT_EQ(item.Sent().body,
            R"(<VideoPlatformAbility version="2.0"><codeSubSystemSlotNo>2</codeSubSystemSlotNo>)"
            "<CodeSubSystemEntry><Preview/></CodeSubSystemEntry></VideoPlatformAbility>");
}

TEST(SubSystemAbility, RefusesAnItemThatIsNoName) {
  DecodeSubSystemAbility decoder;
  CodeSubSystemAbility encoder;
  // Each name would change the structure of the request in its own way: the first closes its
  // element and opens another, the second adds an attribute. One reply serves both records because
  // nothing may be sent.
  for (const Operation& get :
       {Into(decoder, DecodeSubSystemAbility::GetDecodeSubSystemAbility, 3U, "a/><b"),
        Into(encoder, CodeSubSystemAbility::GetCodeSubSystemAbility, 3U, "a b='c'")}) {
    const Observed seen = Answered(get, kDecoderBoard);
    EXPECT_FALSE(seen.result);
    EXPECT_EQ(seen.error, kErrorInvalidArgument);
    EXPECT_TRUE(seen.requests.empty());
  }
}

TEST(SubSystemAbility, ReportsAReplyPastTheLimit) {
  // The limit is derived from the step, since both getters stop after ten of them: 163840 for the
  // decoder with 16384, and 81920 for the encoder with 8192.
  const auto expectLimit = [](const Operation& get, std::uint32_t step, const std::string& name) {
    const Observed seen =
        ExpectGrowth(get, {.step = step, .limit = 10 * step, .extendedErrors = true});
    EXPECT_EQ(seen.errors, Texts("[KVD]failure to CCapabilityApp::" + name +
                                 ", userID = [user], error code = [43]"));
    // Unlike the log of VideoPicAbility, the debug line here equals the error line down to the
    // case of the prefix.
    EXPECT_EQ(seen.debugs, seen.errors);
  };
  DecodeSubSystemAbility decoder;
  expectLimit(Into(decoder, DecodeSubSystemAbility::GetDecodeSubSystemAbility, 1U, ""), 16384,
              "GetDecodeSubSystemAbility");
  CodeSubSystemAbility encoder;
  expectLimit(Into(encoder, CodeSubSystemAbility::GetCodeSubSystemAbility, 1U, ""), 8192,
              "GetCodeSubSystemAbility");
}

}  // namespace
}  // namespace Orvane
