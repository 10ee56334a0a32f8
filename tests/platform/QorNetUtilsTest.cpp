#include <cstdlib>

#include "QorNetUtils/QorNetUtils.h"
#include "support/LoopbackServer.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

/// The reply's body, or "error" and the number, from a client that lives for one exchange.
std::string Exchange(const std::string& url, const NET_HTTPCLIENT_SETTINGS& settings = {},
                     const std::string& body = "") {
  const int handle = NET_HTTPCLIENT_Create(&settings);
  EXPECT_TRUE(NET_HTTPCLIENT_SetParam(handle, ENUM_HTTP_BODY, body.data(),
                                      static_cast<std::uint32_t>(body.size()), nullptr, 0));
  NET_HTTPCLIENT_EXCHANGE exchange{url.data(), static_cast<std::uint32_t>(url.size())};
  const bool succeeded = NET_HTTPCLIENT_ShortLinkExchange(handle, &exchange);
  const std::uint32_t error = NET_UTILS_GetLastError();
  EXPECT_TRUE(NET_HTTPCLIENT_Destroy(handle));
  return succeeded ? std::string(exchange.reply, exchange.replyLength)
                   : "error " + std::to_string(error);
}

std::string Failure(std::uint32_t error) { return "error " + std::to_string(error); }

std::string Echo(const std::string& request) { return HttpReply(200, request); }

TEST(HttpClient, GetsOrPostsWhateverTheProxyVariablesSay) {
  setenv("http_proxy", "http://127.0.0.1:1", 1);
  unsetenv("no_proxy");
  unsetenv("NO_PROXY");
  const LoopbackServer server(Echo);

  EXPECT_TRUE(Exchange(server.Url("/a?b")).starts_with("GET /a?b HTTP/1.1\r\n"));
  const std::string posted = Exchange(server.Url("/a"), {}, "text");
  EXPECT_TRUE(posted.starts_with("POST /a ") && posted.ends_with("\r\n\r\ntext")) << posted;
}

TEST(HttpClient, LogsInOnlyByTheChosenScheme) {
  const auto asking = [](std::string challenge) {
    return [challenge](const std::string& request) {
      if (request.find("Authorization:") != std::string::npos) return Echo(request);
      return HttpReply(401, "", "WWW-Authenticate: " + challenge + "\r\n");
    };
  };
  const LoopbackServer digest(asking(R"(Digest realm="camera", nonce="n-1")"));
  const LoopbackServer basic(asking(R"(Basic realm="camera")"));
  NET_HTTPCLIENT_SETTINGS login{.userName = "ada", .password = "secret"};

  EXPECT_EQ(Exchange(digest.Url("/")), Failure(401));
  EXPECT_NE(Exchange(digest.Url("/"), login).find(R"(Digest username="ada")"), std::string::npos);
  EXPECT_EQ(Exchange(basic.Url("/"), login), Failure(401))
      << "a server cannot ask for the password";
  login.auth = NET_HTTPCLIENT_AUTH::kBasic;
  EXPECT_NE(Exchange(basic.Url("/"), login).find("Basic YWRhOnNlY3JldA=="), std::string::npos);
}

TEST(HttpClient, ASilenceAfterTheChallengeIsNoRefusedLogin) {
  const LoopbackServer server([](const std::string& request) -> std::string {
    if (request.find("Authorization:") != std::string::npos) return "";
    return HttpReply(401, "", "WWW-Authenticate: Digest realm=\"camera\", nonce=\"n-1\"\r\n");
  });

  EXPECT_EQ(Exchange(server.Url("/"), {.userName = "ada", .password = "secret", .timeoutMs = 300}),
            Failure(NET_UTILS_TIMED_OUT));
}

TEST(HttpClient, KeepsToItsLimits) {
  const LoopbackServer server([](const std::string& request) -> std::string {
    if (request.starts_with("GET /slow ")) return "";
    if (request.starts_with("GET /moved ")) return HttpReply(302, "moved", "Location: /\r\n");
    if (request.starts_with("GET /cut ")) return "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n1234";
    return HttpReply(request.starts_with("GET /missing ") ? 404 : 200, "1234");
  });

  EXPECT_EQ(Exchange(server.Url("/"), {.maxReplyLength = 4}), "1234");
  EXPECT_EQ(Exchange(server.Url("/"), {.maxReplyLength = 3}), Failure(NET_UTILS_REPLY_TOO_LARGE));
  EXPECT_EQ(Exchange(server.Url("/missing"), {.maxReplyLength = 3}), Failure(404));
  EXPECT_EQ(Exchange(server.Url("/slow"), {.timeoutMs = 50}), Failure(NET_UTILS_TIMED_OUT));
  EXPECT_EQ(Exchange(server.Url("/cut")), Failure(NET_UTILS_TRANSFER_FAILED));
  EXPECT_EQ(Exchange(server.Url("/moved")), "moved");
  EXPECT_EQ(Exchange("ftp://127.0.0.1/"), Failure(NET_UTILS_URL_REFUSED));
  EXPECT_EQ(Exchange(server.Url("/") + '\0'), Failure(NET_UTILS_URL_REFUSED));
}

}  // namespace
}  // namespace Orvane
