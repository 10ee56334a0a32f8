#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "QorNetSDK/Export.h"

namespace QorNetSDK {

/// The SDK function that carried a request.
enum class Function { kXmlConfig, kDeviceAbility, kStandardAbility, kStandardConfig, kDvrConfig };

/// What a device was asked.
struct Request {
  Function function = Function::kXmlConfig;
  std::uint32_t command = 0;  ///< The ability type or command number.
  std::optional<int> channel;
  std::string line;              ///< Without padding.
  std::uint32_t lineLength = 0;  ///< As passed, so with padding.
  std::string body;              ///< The body or ability request, without padding.
  std::uint32_t bodyLength = 0;  ///< As passed, so with padding.
  std::uint32_t timeoutMs = 0;
  bool flag = false;
  std::uint32_t replyBufferSize = 0;
  std::uint32_t statusBufferSize = 0;
};

/// What a device does with a request.
struct Response {
  std::string reply;
  std::string status;
  std::uint32_t error = 0;                     ///< When not 0, the call fails with this number.
  int modelCode = -1;                          ///< The device's own code for that failure.
  std::optional<std::uint32_t> claimedLength;  ///< Reported in place of the reply's length.
};

/// A device that is logged in for as long as this object lives, and answers from a script. A reply
/// that does not fit fails with error 43 and the size needed; an unscripted request with error 23.
/// All members may be called from any thread.
class QORNETSDK_API SimulatedDevice {
 public:
  SimulatedDevice();
  ~SimulatedDevice();
  SimulatedDevice(const SimulatedDevice&) = delete;
  SimulatedDevice& operator=(const SimulatedDevice&) = delete;

  /// The login handle to pass as `userId`.
  int Handle() const { return handle_; }

  /// Queues a response for one request. The queue comes before all other rules, and a reply stays
  /// at its head until it has fitted.
  SimulatedDevice& Then(Response response);
  /// Answers a request line; its line end does not matter.
  SimulatedDevice& On(const std::string& line, Response response);
  /// Answers an ability type or a command number.
  SimulatedDevice& On(std::uint32_t command, Response response);
  /// Answers whatever no other rule does.
  SimulatedDevice& Always(Response response);

  /// The device's channel numbers are the client's plus `offset`, which starts at 0.
  SimulatedDevice& ShiftChannels(int offset);
  /// Makes every channel conversion fail.
  SimulatedDevice& RefuseChannels();

  /// Everything the device was asked, oldest first.
  std::vector<Request> Requests() const;

  struct State;

 private:
  std::shared_ptr<State> state_;
  int handle_;
};

}  // namespace QorNetSDK
