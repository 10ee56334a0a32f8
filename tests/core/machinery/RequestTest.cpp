/*
 * Runs calls against a simulated device and checks what reached it, what came back and what was
 * logged. A call holds the request line or command with its body, while Options hold the buffer
 * sizes, the retries and the way a failure is reported. Sending joins the two into an operation,
 * which Observe, Answered or Refused runs and turns into an Observed. Tests that need several
 * answers queue them on a SimulatedDevice before they send.
 */
#include "Orvane/core/Status.h"
#include "QorNetSDK/QorNetSDK.h"
#include "core/Request.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

using Base::Error::ErrorCode;
using request::Line;

// The operation holds `call` by reference and `options` by copy. A temporary call therefore works
// only if the operation runs within the same full expression.
Operation Sending(const request::Call& call, const request::Options& options = {}) {
  return [&call, options](unsigned int& error, int userId) {
    return static_cast<bool>(request::Send(error, userId, call, options));
  };
}

const request::Call kGet = Line("GET /KORVA/x\r\n");

TEST(Request, FillsALineWithoutLettingTextChangeIt) {
  const Observed seen = Answered(Sending(Line("GET /KORVA/{}/{}/{}?iv=<iv>&q={}\r\n", -1,
                                              request::Channel(2), "a/b {}\r\n", "..")),
                                 "");

  // Argument text is escaped, so its slash, braces and line break add no path segment, placeholder
  // or line. `<iv>` belongs to the template and stays as it is, and ".." is accepted in the query.
  EXPECT_EQ(seen.Sent().line, "GET /KORVA/-1/102/a%2Fb%20%7B%7D%0D%0A?iv=<iv>&q=..\r\n");
  EXPECT_EQ(seen.error, 0U);
}

TEST(Request, RefusesWhatWouldChangeTheRequest) {
  // Covers dot segments at several places in the path, a call refused by its own condition, and
  // lines with fewer or more arguments than placeholders.
  for (const request::Call& call :
       {Line("DELETE /KORVA/{}/x\r\n", ".."), Line("GET /KORVA/{}?format=json", "."),
        Line("GET /KORVA/{}\r\n", ".."), request::Ability(17).RefusedUnless(false),
        Line("GET /KORVA/{}/{}", 1), Line("GET /KORVA/{}", 1, 2)}) {
    const Observed seen = Answered(Sending(call), "");
    EXPECT_FALSE(seen.result);
    EXPECT_EQ(seen.error, kErrorInvalidArgument);
    EXPECT_TRUE(seen.requests.empty());
  }
}

TEST(Request, SendsNothingForAChannelThatCannotBeConverted) {
  SimulatedDevice device;
  device.RefuseChannels();
  const Observed silent = Observe(Sending(Line("GET /{}", request::Channel(1))), device);
  const Observed logged = Observe(
      Sending(Line("GET /{}", request::LoggedChannel(1)), {.keeps = request::kKeepError}), device);

  EXPECT_FALSE(silent.result || logged.result);
  EXPECT_TRUE(device.Requests().empty());
  // By default the error is set to 0 although the operation failed, so only the result tells.
  // kKeepError leaves the value the caller had.
  EXPECT_EQ(List(silent.error, logged.error), List(0U, kUntouched));
  EXPECT_EQ(silent.errors, Texts());
  EXPECT_EQ(logged.errors, Texts("TRV_SDK_SDKChannelToKORVA failed, [50]-[17]."));
  EXPECT_EQ(logged.lastError, (ErrorCode{50, 17}));
}

TEST(Request, PadsShortTextsAndSendsLongOnesWhole) {
  constexpr request::Options kPadded =
      request::Options().With(request::Padding{.line = 128, .body = 8192}, request::Timeout{30000},
                              request::StatusBuffer{64});
  const Request padded = Answered(Sending(Line("PUT /x").WithBody("b"), kPadded), "").Sent();
  const Request whole =
      Answered(
          Sending(Line("PUT /{}", std::string(200, 'x')).WithBody(std::string(9000, 'b')), kPadded),
          "")
          .Sent();

  // "PUT /x" has 6 characters and grows to 128. Padding is a lower bound, so the long line goes
  // out with its 5 + 200 = 205 characters and the long body with its 9000 bytes.
  EXPECT_EQ(List(padded.lineLength, padded.bodyLength, padded.timeoutMs, padded.statusBufferSize),
            List(128U, 8192U, 30000U, 64U));
  EXPECT_EQ(List(whole.lineLength, whole.bodyLength), List(205U, 9000U));
}

TEST(Request, SendsABorrowedBodyFromWhereItLies) {
  char bytes[] = {'a', '\0', 'b'};
  const request::Call call = Line("POST /x").WithBorrowedBody({bytes, sizeof(bytes)});
  // Changed after the call was built, and the sent body shows it: the bytes are not copied and
  // must stay alive until the call is sent.
  bytes[2] = 'c';

  EXPECT_EQ(Answered(Sending(call), "").Sent().body, std::string("a\0c", 3));
}

TEST(Request, NamesTheFunctionThatFailed) {
  // Each kind of call goes through a device function of its own, and the log has to name that one.
  const Observed ability = Refused(Sending(request::Ability(17, "<a/>")), 5);
  const Observed standard = Refused(Sending(request::StandardAbility(3500, 4)), 5);
  const Observed config = Refused(Sending(request::StandardConfig(4367)), 5);

  EXPECT_EQ(ability.Sent().body, "<a/>");
  EXPECT_EQ(standard.Sent().channel, 4);
  EXPECT_EQ(config.Sent().command, 4367U);
  EXPECT_EQ(ability.errors, Texts("TRV_SDK_GetDeviceAbility failed, [50]-[5]."));
  EXPECT_EQ(standard.errors, Texts("TRV_SDK_GetSTDAbility failed, [50]-[5]."));
  EXPECT_EQ(config.errors, Texts("TRV_SDK_GetSTDConfig failed, [50]-[5]."));
}

TEST(Request, ReportsAFailureAsItsOptionsSay) {
  const Observed full = Refused(Sending(kGet, {.errors = request::kExtendedErrors}), 1000);
  // The caller gets 23 in place of the device's 1000, while the log and the last error keep 1000.
  EXPECT_EQ(full.error, 23U);
  EXPECT_EQ(full.errors, Texts("TRV_SDK_STDXMLConfig failed, [50]-[1000]."));
  EXPECT_EQ(full.lastError, (ErrorCode{50, 1000}));

  const Observed own = Refused(Sending(kGet, {.onFailure = {.pairText = "own %d %d"}}), 9);
  EXPECT_EQ(own.errors, Texts("own 50 9"));

  // DebugOnly moves the message to the debug log and leaves the last error unset; the caller still
  // gets the 9.
  const Observed debug =
      Refused(Sending(kGet, {.onFailure = request::DebugOnly({"userID = [%d] lost %d"})}), 9);
  EXPECT_EQ(debug.error, 9U);
  EXPECT_EQ(debug.debugs, Texts("userID = [user] lost 9"));
  EXPECT_EQ(debug.errors, Texts());
  EXPECT_EQ(debug.lastError, ErrorCode());
}

TEST(Request, PrefersTheDevicesOwnCodeAndBlamesTheOperation) {
  SimulatedDevice device;
  device.Then({.error = 9, .modelCode = 0x500035}).Then({.error = 9, .modelCode = 0x500031});
  const LogCapture log;

  // The model code 0x500035, logged as 5242933, replaces the error 9 and is paired with 72 instead
  // of 50. The 0x500031 of the second answer is not taken over, so that one ends as 50 and 9.
  EXPECT_EQ(Observe(Sending(kGet), device).lastError, (ErrorCode{72, 0x500035}));
  EXPECT_EQ(log.Errors(),
            Texts("TRV_SDK_GetLastError: [9]",
                  "TRV_SDK_GetLastErrorModelCode, ErrModelCode:[0x500035], MErrDevSelfEx:[0x0].",
                  "TRV_SDK_STDXMLConfig failed, [72]-[5242933]."));
  EXPECT_EQ(log.LastFile(), "RequestTest.cpp");
  EXPECT_EQ(Observe(Sending(kGet), device).lastError, (ErrorCode{50, 9}));
}

TEST(Request, OffersTheBuffersOfItsOptions) {
  const auto sizes = [](request::Buffer buffer) {
    // Code 43 makes Send try again with the next size, and it is what the caller gets when no size
    // is left.
    const Observed seen = Refused(Sending(kGet, {.buffer = buffer}), 43);
    EXPECT_EQ(seen.error, 43U);
    std::vector<std::uint32_t> offered;
    for (const Request& request : seen.requests) offered.push_back(request.replyBufferSize);
    return offered;
  };

  // The next size would be 35, which is over the limit of 34.
  EXPECT_EQ(sizes({.start = 5, .step = 10, .limit = 34}), List(5U, 15U, 25U));
  EXPECT_EQ(sizes({.start = 8, .limit = 8, .attempts = 2}), List(8U, 8U));
  EXPECT_EQ(sizes(request::Fixed(8)), List(8U));
  EXPECT_EQ(sizes(request::kNoBuffer), List(0U));
  // Without a start the first size is the step. Here that is 2^32, which a 32-bit size cannot
  // hold, so no request goes out.
  EXPECT_TRUE(sizes({.step = 1ULL << 32, .limit = 1ULL << 40}).empty());
}

TEST(Request, CanLogEachBufferThatWasTooSmall) {
  const auto message = [](const char* line, std::uint32_t size) {
    return line + std::to_string(size);
  };
  // The sizes run 4, 8, 12. Ten bytes do not fit the first two, which are logged, and the third
  // try succeeds.
  const Observed seen = Answered(
      Sending(kGet, {.buffer = {.step = 4, .limit = 40}, .onTooSmall = {message}}), "ten bytes.");

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.errors, Texts("GET /KORVA/x\r\n4", "GET /KORVA/x\r\n8"));
}

TEST(Request, ReadsAReplyThatFillsItsBufferExactly) {
  SimulatedDevice device;
  device.Always({"12345678", "abcd"});
  unsigned int error = 0;
  // The try with 4 bytes is too small and the one with 8 just fits. Neither the reply nor the
  // 4-byte status needs room for an ending zero.
  const request::Reply reply = request::Send(error, device.Handle(), kGet,
                                             {.buffer = {.step = 4, .limit = 8}, .status = {4}});

  EXPECT_EQ(Texts(reply.text, reply.status), Texts("12345678", "abcd"));
}

TEST(Request, ResetsTheRecordUnlessItIsKept) {
  constexpr char kStatus[] = "<ResponseStatus><statusCode>1</statusCode></ResponseStatus>";
  SimulatedDevice device;
  device.Always({});
  unsigned int error = 0;
  ResponseStatus status(kStatus);

  // The empty reply brings no record. The one parsed from kStatus still counts when it is kept;
  // after a reset nothing is present and the fetch reports that as not supported.
  EXPECT_TRUE(
      request::FetchPresent(status, error, device.Handle(), kGet, {.keeps = request::kKeepRecord}));
  EXPECT_FALSE(request::FetchPresent(status, error, device.Handle(), kGet));
  EXPECT_EQ(error, kErrorNotSupported);
}

TEST(Request, HandsOverNoMoreBytesThanTheBufferHolds) {
  SimulatedDevice device;
  device.Then({std::string("a\0b", 3)}).Then({.reply = "abc", .claimedLength = 5000});
  for (const std::string& expected : {std::string("a\0b", 3), std::string("abc\0", 4)}) {
    tagTRV_SDK_XML_CONFIG_OUTPUT out{};
    unsigned int error = 0;
    // The second answer claims 5000 bytes, but the length is cut to the 4 that the buffer holds,
    // "abc" and a zero. After a success the buffer belongs to the caller, who frees it with
    // ::operator delete.
    ASSERT_TRUE(
        request::FetchBytes(out, error, device.Handle(), kGet, {.buffer = request::Fixed(4)}));
    EXPECT_EQ(std::string(out.replyBuffer, out.replyLength), expected);
    ::operator delete(out.replyBuffer);
  }
}

}  // namespace
}  // namespace Orvane
