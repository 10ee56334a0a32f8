/*
 * Accepts connections on a thread of its own and serves them one after another: it gathers bytes
 * until a request is whole, asks the handler for the reply and closes the connection.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string_view>

namespace Orvane {
namespace {

// Without a length in the head, the request ends with the blank line. With the head ending at
// offset 50 and a length of 10, it takes 50 + 4 + 10 = 64 bytes.
bool IsWholeRequest(const std::string& request) {
  constexpr std::string_view kLength = "Content-Length: ";
  const std::size_t headEnd = request.find("\r\n\r\n");
  if (headEnd == std::string::npos) return false;
  const std::size_t length = request.find(kLength);
  return length > headEnd ||
         request.size() >= headEnd + 4 + std::stoul(request.substr(length + kLength.size()));
}

}  // namespace

LoopbackServer::LoopbackServer(Handler handler)
    : handler_(std::move(handler)), listener_(socket(AF_INET, SOCK_STREAM, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof(address);
  EXPECT_EQ(bind(listener_, generic, size), 0);
  EXPECT_EQ(listen(listener_, 8), 0);
  // Port 0 lets the system choose, so the real number has to be asked for.
  EXPECT_EQ(getsockname(listener_, generic, &size), 0);
  port_ = ntohs(address.sin_port);
  // Starts last, when the socket already listens and the port is known.
  thread_ = std::thread([this] {
    for (int connection; (connection = accept(listener_, nullptr, nullptr)) != -1;) {
      Serve(connection);
      close(connection);
    }
  });
}

LoopbackServer::~LoopbackServer() {
  shutdown(listener_, SHUT_RDWR);  // Ends the wait for a connection.
  // Joined before the close, so that the thread never uses a descriptor that is closed or reused.
  thread_.join();
  close(listener_);
}

std::string LoopbackServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackServer::Serve(int connection) const {
  std::string request;
  char bytes[4096];
  for (ssize_t count; (count = recv(connection, bytes, sizeof(bytes), 0)) > 0;) {
    if (!IsWholeRequest(request.append(bytes, count))) continue;
    // An empty reply leads back to `recv`, which holds the connection open until the client ends
    // it.
    if (const std::string reply = handler_(request); !reply.empty()) {
      // Without the flag, a client that has gone away could end the test process with SIGPIPE.
      send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
      return;
    }
  }
}

std::string HttpReply(int status, const std::string& body, const std::string& headers) {
  return "HTTP/1.1 " + std::to_string(status) +
         " Status\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" +
         headers + "\r\n" + body;
}

}  // namespace Orvane
