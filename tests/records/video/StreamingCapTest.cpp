/*
 * Plays canned XML into two streaming capability records and checks what they keep. Into ties a
 * record to its getter, Answered runs that operation on a given reply and returns the request that
 * went out, and the record is inspected afterwards. Other tests skip the request and build the
 * records straight from text.
 */
#include "Orvane/records/video/StreamingCap.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kStreaming[] =
    "<StreamingCap><isSupportCustomStream>true</isSupportCustomStream></StreamingCap>";

constexpr char kCustomStreams[] = R"(<CustomStream><CustomStreamList>
  <CustomStreamInfo><streamID min="6" max="10"/></CustomStreamInfo>
  <CustomStreamInfo><streamID min="1" max="2"/></CustomStreamInfo>
</CustomStreamList></CustomStream>)";

TEST(StreamingCap, IsFetchedAndRead) {
  StreamingCap cap;
  const Operation get = Into(cap, StreamingCap::GetStreamAbility);
  ExpectGrowth(get, {.step = 16384});

  EXPECT_EQ(Answered(get, kStreaming).Sent().line, "GET /KORVA/Streaming/capabilities\r\n");
  EXPECT_TRUE(cap.isSupportCustomStream);
  SurvivesDamage<StreamingCap>(kStreaming);
}

TEST(CustomStreamCap, IsFetchedAndReadFromTheFirstStream) {
  CustomStreamCap cap;
  const Operation get = Into(cap, CustomStreamCap::GetCustomStreamAbility, 2);
  ExpectGrowth(get, {.step = 16384});
  const Observed seen = Answered(get, kCustomStreams);

  EXPECT_EQ(seen.Sent().line, "GET /KORVA/Streaming/channels/2/customStream/capabilities\r\n");
  // The first entry in document order wins: the result is 6 to 10 although the second entry has
  // the lower bounds 1 to 2.
  EXPECT_EQ(List(cap.minStreamID, cap.maxStreamID), List(6, 10));
  SurvivesDamage<CustomStreamCap>(kCustomStreams);
}

TEST(StreamingCap, TheRootMayBeLeftOut) {
  const StreamingCap streaming("<isSupportCustomStream>1</isSupportCustomStream>");
  EXPECT_TRUE(streaming.present);
  EXPECT_FALSE(streaming.isSupportCustomStream) << "only the word true counts";

  const CustomStreamCap custom(R"(<CustomStreamList>
    <CustomStreamInfo><streamID min="6"/></CustomStreamInfo></CustomStreamList>)");
  EXPECT_TRUE(custom.present);
  EXPECT_EQ(List(custom.minStreamID, custom.maxStreamID), List(6, 0));
  EXPECT_FALSE(CustomStreamCap(kStreaming).present);
}

TEST(CustomStreamCap, AnEmptyOrMissingBoundIsReadAsZero) {
  CustomStreamCap cap(kCustomStreams);
  // The record already holds 6 and 10, so zeros here show that a second reading overwrites both
  // bounds: min is empty, max is absent.
  cap.Parse(R"(<CustomStream><CustomStreamList>
    <CustomStreamInfo><streamID min=""/></CustomStreamInfo></CustomStreamList></CustomStream>)");
  EXPECT_EQ(List(cap.minStreamID, cap.maxStreamID), List(0, 0));
}

}  // namespace
}  // namespace Orvane
