#include "QorNetUtils/QorNetUtils.h"

#include <curl/curl.h>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <string>

namespace {

constexpr std::uint32_t kNoError = 0;

thread_local std::uint32_t lastError = kNoError;
// Per thread, so that no other thread's use of the handle can take a reply from under its reader.
thread_local std::string lastReply;

struct Client {
  std::optional<std::string> userName;
  std::string password;
  NET_HTTPCLIENT_AUTH auth;
  std::uint32_t timeoutMs;
  std::uint32_t maxReplyLength;
  std::string body;
};

/// The clients by handle. A handle is never given out twice.
class Clients {
 public:
  static Clients& Instance() {
    static Clients instance;
    return instance;
  }

  int Add(Client client) {
    const std::lock_guard lock(mutex_);
    clients_.emplace(nextHandle_, std::move(client));
    return nextHandle_++;
  }

  bool Remove(int handle) {
    const std::lock_guard lock(mutex_);
    return clients_.erase(handle) != 0;
  }

  bool SetBody(int handle, std::string body) {
    const std::lock_guard lock(mutex_);
    const auto entry = clients_.find(handle);
    if (entry == clients_.end()) return false;
    entry->second.body = std::move(body);
    return true;
  }

  /// A copy, so that an exchange holds no lock.
  std::optional<Client> Find(int handle) const {
    const std::lock_guard lock(mutex_);
    const auto entry = clients_.find(handle);
    if (entry == clients_.end()) return std::nullopt;
    return entry->second;
  }

 private:
  Clients() { curl_global_init(CURL_GLOBAL_DEFAULT); }
  ~Clients() { curl_global_cleanup(); }

  mutable std::mutex mutex_;
  std::map<int, Client> clients_;
  int nextHandle_ = 0;
};

std::uint32_t ErrorOf(CURLcode code) {
  switch (code) {
    case CURLE_OUT_OF_MEMORY:
      return NET_UTILS_OUT_OF_MEMORY;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
      return NET_UTILS_URL_REFUSED;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
      return NET_UTILS_CONNECT_FAILED;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
      return NET_UTILS_TLS_FAILED;
    case CURLE_OPERATION_TIMEDOUT:
      return NET_UTILS_TIMED_OUT;
    default:
      return NET_UTILS_TRANSFER_FAILED;
  }
}

/// One exchange, from the options to the reply's body.
class Transfer {
 public:
  Transfer(const Client& client, std::string& reply) : client_(client), reply_(reply) {}

  /// The error number.
  std::uint32_t Run(const std::string& url) {
    if (!curl_) return NET_UTILS_OUT_OF_MEMORY;
    if (url.find('\0') != std::string::npos) return NET_UTILS_URL_REFUSED;
    Configure(url);
    if (code_ == CURLE_OK) code_ = curl_easy_perform(curl_.get());
    // A broken transfer comes first: its status may still be the 401 of a digest challenge.
    if (code_ != CURLE_OK && receiveError_ == kNoError) return ErrorOf(code_);

    long status = 0;
    curl_easy_getinfo(curl_.get(), CURLINFO_RESPONSE_CODE, &status);
    return status >= 400 ? static_cast<std::uint32_t>(status) : receiveError_;
  }

 private:
  struct Deleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
  };

  /// Keeps the first failure, so that nothing is sent without one of its safeguards.
  template <class Value>
  void Set(CURLoption option, Value value) {
    if (code_ == CURLE_OK) code_ = curl_easy_setopt(curl_.get(), option, value);
  }

  void Configure(const std::string& url) {
    constexpr std::uint32_t kLongestTimeout = std::numeric_limits<std::int32_t>::max();
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    Set(CURLOPT_FOLLOWLOCATION, 0L);
    Set(CURLOPT_PROXY, "");
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::min(client_.timeoutMs, kLongestTimeout)));
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, this);
    if (client_.userName) {
      Set(CURLOPT_USERNAME, client_.userName->c_str());
      Set(CURLOPT_PASSWORD, client_.password.c_str());
      Set(CURLOPT_HTTPAUTH,
          client_.auth == NET_HTTPCLIENT_AUTH::kBasic ? CURLAUTH_BASIC : CURLAUTH_DIGEST);
    }
    if (!client_.body.empty()) {
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(client_.body.size()));
      Set(CURLOPT_POSTFIELDS, client_.body.data());
    }
  }

  /// Taking fewer bytes than were offered ends the transfer.
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
    Transfer& self = *static_cast<Transfer*>(transfer);
    self.receiveError_ = self.Append(bytes, count);
    return self.receiveError_ == kNoError ? count : 0;
  }

  std::uint32_t Append(const char* bytes, std::size_t count) {
    if (count > client_.maxReplyLength - reply_.size()) return NET_UTILS_REPLY_TOO_LARGE;
    try {
      reply_.append(bytes, count);
      return kNoError;
    } catch (const std::bad_alloc&) {
      return NET_UTILS_OUT_OF_MEMORY;
    }
  }

  const Client& client_;
  std::string& reply_;
  std::unique_ptr<CURL, Deleter> curl_{curl_easy_init()};
  CURLcode code_ = CURLE_OK;
  std::uint32_t receiveError_ = kNoError;
};

/// Runs a call that gives an error number, records that number and tells whether it is none.
template <class Call>
bool Succeeds(const Call& call) {
  try {
    lastError = call();
  } catch (const std::bad_alloc&) {
    lastError = NET_UTILS_OUT_OF_MEMORY;
  }
  return lastError == kNoError;
}

}  // namespace

int NET_HTTPCLIENT_Create(const NET_HTTPCLIENT_SETTINGS* settings) {
  const NET_HTTPCLIENT_SETTINGS given = settings ? *settings : NET_HTTPCLIENT_SETTINGS();
  int handle = -1;
  Succeeds([&] {
    if (given.timeoutMs == 0) return NET_UTILS_PARAMETER_ERROR;
    Client client{
        .auth = given.auth, .timeoutMs = given.timeoutMs, .maxReplyLength = given.maxReplyLength};
    if (given.userName) client.userName = given.userName;
    if (given.password) client.password = given.password;
    handle = Clients::Instance().Add(std::move(client));
    return kNoError;
  });
  return handle;
}

int NET_HTTPCLIENT_Destroy(int handle) {
  return Succeeds(
      [&] { return Clients::Instance().Remove(handle) ? kNoError : NET_UTILS_UNKNOWN_HANDLE; });
}

int NET_HTTPCLIENT_SetParam(int handle, std::uint32_t kind, const void* input,
                            std::uint32_t inputLength, void*, std::uint32_t) {
  return Succeeds([&] {
    if (kind != ENUM_HTTP_BODY || (!input && inputLength != 0)) return NET_UTILS_PARAMETER_ERROR;
    const auto* bytes = static_cast<const char*>(input);
    const bool known = Clients::Instance().SetBody(handle, std::string(bytes, bytes + inputLength));
    return known ? kNoError : NET_UTILS_UNKNOWN_HANDLE;
  });
}

int NET_HTTPCLIENT_ShortLinkExchange(int handle, NET_HTTPCLIENT_EXCHANGE* exchange) {
  return Succeeds([&] {
    if (!exchange || !exchange->url) return NET_UTILS_PARAMETER_ERROR;
    const std::optional<Client> client = Clients::Instance().Find(handle);
    if (!client) return NET_UTILS_UNKNOWN_HANDLE;

    std::string reply;
    const std::uint32_t error = Transfer(*client, reply).Run({exchange->url, exchange->urlLength});
    if (error != kNoError) return error;
    lastReply.swap(reply);
    exchange->reply = lastReply.data();
    exchange->replyLength = static_cast<std::uint32_t>(lastReply.size());
    return kNoError;
  });
}

std::uint32_t NET_UTILS_GetLastError() { return lastError; }
