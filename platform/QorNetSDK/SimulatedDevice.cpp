#include "QorNetSDK/SimulatedDevice.h"

#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <string_view>

#include "QorNetSDK/QorNetSDK.h"

namespace QorNetSDK {

struct SimulatedDevice::State {
  std::mutex mutex;
  std::deque<Response> queue;
  std::map<std::string, Response> byLine;
  std::map<std::uint32_t, Response> byCommand;
  Response fallback{.error = TRV_SDK_NOT_SUPPORTED};
  std::optional<int> channelOffset = 0;
  std::vector<Request> requests;
};

namespace {

using State = SimulatedDevice::State;

class Logins {
 public:
  static Logins& Instance() {
    static Logins logins;
    return logins;
  }

  int Add(std::shared_ptr<State> device) {
    const std::lock_guard lock(mutex_);
    devices_[nextHandle_] = std::move(device);
    return nextHandle_++;
  }

  void Remove(int handle) {
    const std::lock_guard lock(mutex_);
    devices_.erase(handle);
  }

  std::shared_ptr<State> Find(int handle) {
    const std::lock_guard lock(mutex_);
    const auto found = devices_.find(handle);
    return found == devices_.end() ? nullptr : found->second;
  }

 private:
  std::mutex mutex_;
  std::map<int, std::shared_ptr<State>> devices_;
  int nextHandle_ = 1;
};

thread_local std::uint32_t lastError = 0;
thread_local int lastModelCode = -1;

/// Ends a call: records its error and gives its result.
int Finish(std::uint32_t error, int modelCode = -1) {
  lastError = error;
  lastModelCode = modelCode;
  return error == 0 ? 1 : 0;
}

std::string Without(std::string_view trailing, std::string_view text) {
  return std::string(text.substr(0, text.find_last_not_of(trailing) + 1));
}

std::string Unpadded(const char* text, std::uint32_t length) {
  return text == nullptr ? std::string() : Without({"\0", 1}, {text, length});
}

const Response& ResponseTo(const Request& request, const State& device) {
  if (!device.queue.empty()) return device.queue.front();
  if (request.function == Function::kXmlConfig) {
    const auto rule = device.byLine.find(Without("\r\n", request.line));
    return rule == device.byLine.end() ? device.fallback : rule->second;
  }
  const auto rule = device.byCommand.find(request.command);
  return rule == device.byCommand.end() ? device.fallback : rule->second;
}

bool Fits(const std::string& text, const char* buffer, std::uint32_t size) {
  return buffer == nullptr || text.size() <= size;
}

void Deliver(const std::string& text, char* buffer, std::uint32_t size) {
  if (buffer == nullptr) return;
  std::memcpy(buffer, text.data(), text.size());
  if (text.size() < size) buffer[text.size()] = '\0';
}

int Serve(int userId, Request request, tagTRV_SDK_XML_CONFIG_OUTPUT& output) {
  const std::shared_ptr<State> device = Logins::Instance().Find(userId);
  if (!device) return Finish(TRV_SDK_UNKNOWN_USER);

  const std::lock_guard lock(device->mutex);
  request.replyBufferSize = output.replyBufferSize;
  request.statusBufferSize = output.statusBufferSize;
  device->requests.push_back(request);

  const Response& response = ResponseTo(request, *device);
  const bool replyFits = Fits(response.reply, output.replyBuffer, output.replyBufferSize);
  if (!replyFits || !Fits(response.status, output.statusBuffer, output.statusBufferSize)) {
    const std::string& tooLong = replyFits ? response.status : response.reply;
    output.replyLength = static_cast<std::uint32_t>(tooLong.size());
    return Finish(TRV_SDK_NOENOUGH_BUF);
  }
  Deliver(response.reply, output.replyBuffer, output.replyBufferSize);
  Deliver(response.status, output.statusBuffer, output.statusBufferSize);
  output.replyLength =
      response.claimedLength.value_or(static_cast<std::uint32_t>(response.reply.size()));
  const int result = Finish(response.error, response.modelCode);
  if (!device->queue.empty()) device->queue.pop_front();
  return result;
}

int Serve(int userId, Request request, char* buffer, std::uint32_t size) {
  tagTRV_SDK_XML_CONFIG_OUTPUT output{.replyBuffer = buffer, .replyBufferSize = size};
  return Serve(userId, std::move(request), output);
}

}  // namespace

SimulatedDevice::SimulatedDevice()
    : state_(std::make_shared<State>()), handle_(Logins::Instance().Add(state_)) {}

SimulatedDevice::~SimulatedDevice() { Logins::Instance().Remove(handle_); }

SimulatedDevice& SimulatedDevice::Then(Response response) {
  const std::lock_guard lock(state_->mutex);
  state_->queue.push_back(std::move(response));
  return *this;
}

SimulatedDevice& SimulatedDevice::On(const std::string& line, Response response) {
  const std::lock_guard lock(state_->mutex);
  state_->byLine[Without("\r\n", line)] = std::move(response);
  return *this;
}

SimulatedDevice& SimulatedDevice::On(std::uint32_t command, Response response) {
  const std::lock_guard lock(state_->mutex);
  state_->byCommand[command] = std::move(response);
  return *this;
}

SimulatedDevice& SimulatedDevice::Always(Response response) {
  const std::lock_guard lock(state_->mutex);
  state_->fallback = std::move(response);
  return *this;
}

SimulatedDevice& SimulatedDevice::ShiftChannels(int offset) {
  const std::lock_guard lock(state_->mutex);
  state_->channelOffset = offset;
  return *this;
}

SimulatedDevice& SimulatedDevice::RefuseChannels() {
  const std::lock_guard lock(state_->mutex);
  state_->channelOffset.reset();
  return *this;
}

std::vector<Request> SimulatedDevice::Requests() const {
  const std::lock_guard lock(state_->mutex);
  return state_->requests;
}

}  // namespace QorNetSDK

using namespace QorNetSDK;

int TRV_SDK_STDXMLConfig(int userId, tagTRV_SDK_XML_CONFIG_INPUT* input,
                         tagTRV_SDK_XML_CONFIG_OUTPUT* output) {
  if (input == nullptr || input->size != sizeof(*input) || output == nullptr ||
      output->size != sizeof(*output)) {
    return Finish(TRV_SDK_PARAMETER_ERROR);
  }
  return Serve(userId,
               {.function = Function::kXmlConfig,
                .line = Unpadded(input->requestLine, input->requestLineLength),
                .lineLength = input->requestLineLength,
                .body = Unpadded(input->body, input->bodyLength),
                .bodyLength = input->bodyLength,
                .timeoutMs = input->receiveTimeoutMs,
                .flag = input->flag != 0},
               *output);
}

int TRV_SDK_GetDeviceAbility(int userId, std::uint32_t abilityType, const char* request,
                             std::uint32_t requestLength, char* replyBuffer,
                             std::uint32_t replyBufferSize) {
  return Serve(userId,
               {.function = Function::kDeviceAbility,
                .command = abilityType,
                .body = Unpadded(request, requestLength),
                .bodyLength = requestLength},
               replyBuffer, replyBufferSize);
}

int TRV_SDK_GetSTDAbility(int userId, std::uint32_t command, tagTRV_SDK_STD_ABILITY* query) {
  if (query == nullptr) return Finish(TRV_SDK_PARAMETER_ERROR);
  Request request{.function = Function::kStandardAbility, .command = command};
  if (query->condition != nullptr && query->conditionSize == sizeof(int)) {
    std::memcpy(&request.channel.emplace(), query->condition, sizeof(int));
  }
  return Serve(userId, std::move(request), query->replyBuffer, query->replyBufferSize);
}

int TRV_SDK_GetSTDConfig(int userId, std::uint32_t command, tagTRV_SDK_STD_CONFIG* query) {
  if (query == nullptr || query->replyAsText != 1) return Finish(TRV_SDK_PARAMETER_ERROR);
  return Serve(userId, {.function = Function::kStandardConfig, .command = command},
               query->replyBuffer, query->replyBufferSize);
}

int TRV_SDK_GetDVRConfig(int userId, std::uint32_t command, int channel, void* buffer,
                         std::uint32_t bufferSize, std::uint32_t* returnedSize) {
  tagTRV_SDK_XML_CONFIG_OUTPUT output{.replyBuffer = static_cast<char*>(buffer),
                                      .replyBufferSize = bufferSize};
  const int result = Serve(
      userId, {.function = Function::kDvrConfig, .command = command, .channel = channel}, output);
  if (returnedSize != nullptr) *returnedSize = output.replyLength;
  return result;
}

int TRV_SDK_SDKChannelToKORVA(int userId, int channel, int direction) {
  const std::shared_ptr<State> device = Logins::Instance().Find(userId);
  if (!device) {
    Finish(TRV_SDK_UNKNOWN_USER);
    return -1;
  }
  const std::lock_guard lock(device->mutex);
  if (!device->channelOffset) {
    Finish(TRV_SDK_PARAMETER_ERROR);
    return -1;
  }
  const std::int64_t offset = *device->channelOffset;
  return static_cast<int>(direction == 1 ? channel + offset : channel - offset);
}

std::uint32_t TRV_SDK_GetLastError() { return lastError; }

void TRV_SDK_GetLastErrorModelCode(int* modelCode, int* extension) {
  if (lastModelCode == -1) return;
  if (modelCode != nullptr) *modelCode = lastModelCode;
  if (extension != nullptr) *extension = 0;
}
