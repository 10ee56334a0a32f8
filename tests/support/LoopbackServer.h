#pragma once

#include <functional>
#include <string>
#include <thread>

namespace Orvane {

/// An HTTP server on a free port of 127.0.0.1, which answers one request on each connection.
class LoopbackServer {
 public:
  /// Gives the bytes of the reply to the bytes of a request. Without any, the client is kept
  /// waiting.
  using Handler = std::function<std::string(const std::string& request)>;

  explicit LoopbackServer(Handler handler);
  ~LoopbackServer();

  std::string Url(const std::string& path) const;

 private:
  void Serve(int connection) const;

  Handler handler_;
  int listener_;
  int port_ = 0;
  std::thread thread_;
};

/// A whole reply. Each of the further `headers` ends in CR LF.
std::string HttpReply(int status, const std::string& body, const std::string& headers = "");

}  // namespace Orvane
