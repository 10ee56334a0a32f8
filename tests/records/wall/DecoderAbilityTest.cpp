/*
 * Fetches and parses the decoder ability record, whose four sections each pair a flag with nested
 * details. Beyond the plain reading, the tests pin down three outcomes that are easy to break: a
 * reply with a foreign root still succeeds, the order of the sections matters, and a reply that
 * outgrows the limit is logged with its own wording.
 */
#include "Orvane/records/wall/DecoderAbility.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kDecoderAbility[] = R"(<DecoderAbility version="2.0">
  <SupportStreamIdDec>
    <enable>true</enable>
    <SupportMediaStreamId><enable>true</enable></SupportMediaStreamId>
  </SupportStreamIdDec>
  <SupportDdnsDec>
    <enable>1</enable>
    <ddnsType opt="north,,south"/>
    <SupportMediaDdns><enable>true</enable></SupportMediaDdns>
  </SupportDdnsDec>
  <SupportZeroChanDec>
    <enable>true</enable>
    <SupportMediaZeroChan><enable>false</enable></SupportMediaZeroChan>
  </SupportZeroChanDec>
  <SupportLocalInputDec>
    <enable>true</enable>
    <InputIndex><VGA min="1" max="2"/><DVI min="3" max="4"/><HDMI min="5" max="8"/></InputIndex>
  </SupportLocalInputDec>
</DecoderAbility>)";

TEST(DecoderAbility, IsFetchedAndRead) {
  DecoderAbility ability;
  const Observed seen = Answered(Into(ability, DecoderAbility::GetDecoderAbility), kDecoderAbility);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().function, Function::kDeviceAbility);
  EXPECT_EQ(seen.Sent().command, 609U);
  EXPECT_TRUE(ability.present);
  EXPECT_TRUE(ability.supportStreamIdDec.enable);
  EXPECT_TRUE(ability.supportStreamIdDec.media.enable);
  EXPECT_FALSE(ability.supportDdnsDec.enable) << "only the word true counts";
  // The empty item in "north,,south" disappears, leaving two names.
  EXPECT_EQ(ability.supportDdnsDec.ddnsType.opt, Texts("north", "south"));
  EXPECT_TRUE(ability.supportDdnsDec.media.enable);
  EXPECT_TRUE(ability.supportZeroChanDec.enable);
  // This nested flag is false in the fixture, which a default could also give, so present is
  // checked to show that the element was read.
  EXPECT_TRUE(ability.supportZeroChanDec.media.present);
  EXPECT_TRUE(ability.supportLocalInputDec.enable);
  EXPECT_EQ(ability.supportLocalInputDec.inputIndex.vga, Range(1, 2));
  EXPECT_EQ(ability.supportLocalInputDec.inputIndex.dvi, Range(3, 4));
  EXPECT_EQ(ability.supportLocalInputDec.inputIndex.hdmi, Range(5, 8));
  SurvivesDamage<DecoderAbility>(kDecoderAbility);
}

TEST(DecoderAbility, AnotherDocumentIsASuccessWithTheDefaultRecord) {
  // The record starts out filled, so the false values below prove that the fetch reset it instead
  // of leaving the earlier content in place.
  DecoderAbility ability(kDecoderAbility);
  const Observed seen = Answered(Into(ability, DecoderAbility::GetDecoderAbility),
                                 "<DecoderCap><enable/></DecoderCap>");

  // A mismatched root is not an error to the caller: the result is true and the error is 0. The
  // log line and present are the signs that nothing was read.
  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.error, 0U);
  EXPECT_FALSE(ability.present || ability.supportStreamIdDec.enable);
  EXPECT_EQ(seen.errors, Texts("The root element is mismatched with the XML."));
}

TEST(DecoderAbility, DoesNotLookBackForAnEarlierElement) {
  const DecoderAbility ability(R"(<DecoderAbility>
    <SupportZeroChanDec><enable>true</enable></SupportZeroChanDec>
    <SupportStreamIdDec><SupportMediaStreamId><other/></SupportMediaStreamId></SupportStreamIdDec>
  </DecoderAbility>)");

  // SupportZeroChanDec is complete but stands before SupportStreamIdDec, the reverse of the order
  // in the main fixture. Reading goes forward from the section already found, so the earlier one
  // is missed.
  EXPECT_FALSE(ability.supportZeroChanDec.present);
  EXPECT_FALSE(ability.supportStreamIdDec.present)
      << "a media element without enable is not enough";
  // The root matches, yet with no section accepted the record as a whole does not count as present
  // either.
  EXPECT_FALSE(ability.present);
}

TEST(DecoderAbility, ReportsAReplyPastTheLimit) {
  DecoderAbility ability;
  // The limit of 819200 is one hundred steps of 8192, ten times what VideoPicAbility allows for
  // the same step.
  const Observed seen = ExpectGrowth(Into(ability, DecoderAbility::GetDecoderAbility),
                                     {.step = 8192, .limit = 819200, .extendedErrors = true});

  const std::string rest = "CCapabilityApp::GetDecoderAbility, userID = [user], error code = [43]";
  // Here the two lines differ in the prefix and also in the case of the word failure, so only the
  // part after it can be shared.
  EXPECT_EQ(seen.debugs, Texts("[kvd]failure to " + rest));
  EXPECT_EQ(seen.errors, Texts("[KVD]Failure to " + rest));
}

}  // namespace
}  // namespace Orvane
