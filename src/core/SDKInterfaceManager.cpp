#include "Orvane/core/SDKInterfaceManager.h"

#include <mutex>

#include "Orvane/core/Errors.h"
#include "core/SdkCall.h"
#include "core/XmlReader.h"

namespace Orvane::ParseXmlHelper {

/// The client's callbacks. They are copied out under the lock and run outside it, so that a
/// callback may make requests or set callbacks itself.
class SDKInterfaceManagerEntity {
 public:
  template <class Callback>
  Callback Get(Callback SDKInterfaceManagerEntity::* slot) {
    const std::lock_guard lock(mutex_);
    return this->*slot;
  }

  template <class Callback>
  void Set(Callback SDKInterfaceManagerEntity::* slot, Callback callback) {
    const std::lock_guard lock(mutex_);
    (this->*slot).swap(callback);
  }

  std::function<void(int)> sdkErrorProcessCallBack;
  std::function<void(int)> xmlErrorProcessCallBack;
  std::function<int(int, const std::string&)> xmlErrorTransCallBack;

 private:
  std::mutex mutex_;
};

namespace {

using Entity = SDKInterfaceManagerEntity;

constexpr char kNotWanted[] = "0";
constexpr std::size_t kFirstReplySize = 2048;
constexpr std::size_t kFirstStatusSize = 512;

/// The status document with which a device refuses a request.
struct InterfaceResponseStatus {
  void Parse(xmlNode* element) {
    xml::Cursor fields = xml::Children(element);
    fields.Read("requestURL", requestURL)
        .Read("statusCode", statusCode)
        .Read("statusString", statusString)
        .Read("subStatusCode", subStatusCode);
    if (statusCode == 1) fields.Read("ID", ID);
  }

  std::string requestURL;
  int statusCode = 0;
  std::string statusString;
  std::string subStatusCode;
  std::string ID;
};

InterfaceRet ReportSdkError(Entity& entity, std::uint32_t number) {
  const int code = static_cast<int>(number == sdk::kAlsoNotSupported ? kErrorNotSupported : number);
  if (const auto process = entity.Get(&Entity::sdkErrorProcessCallBack)) process(code);
  return {false, InterfaceRet::kSdkError, code};
}

InterfaceRet ReportRefusal(Entity& entity, const std::string& statusText) {
  InterfaceResponseStatus status;
  ParseFromXmlString(status, statusText, "ResponseStatus");
  const auto translate = entity.Get(&Entity::xmlErrorTransCallBack);
  const int code = translate ? translate(status.statusCode, status.subStatusCode) : -1;
  if (const auto process = entity.Get(&Entity::xmlErrorProcessCallBack)) process(code);
  return {false, InterfaceRet::kDeviceStatus, code};
}

bool Resize(std::string& buffer, std::size_t size) {
  try {
    buffer.resize(size);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

SDKInterfaceManager::SDKInterfaceManager() : entity_(std::make_shared<Entity>()) {}

SDKInterfaceManager& SDKInterfaceManager::instance() {
  static SDKInterfaceManager manager;
  return manager;
}

InterfaceRet SDKInterfaceManager::TransparentRequset(int userId, const std::string& line,
                                                     const std::string& body, std::string& reply,
                                                     std::string& status, unsigned long timeoutMs,
                                                     bool flag) {
  if (userId < 0) return {false, InterfaceRet::kInvalidHandle, -1};

  const bool wantsReply = reply != kNotWanted;
  const bool wantsStatus = status != kNotWanted;
  std::string replyBuffer(wantsReply ? kFirstReplySize : 0, '\0');
  std::string statusBuffer(kFirstStatusSize, '\0');

  // The SDK reports one needed size: the status text's for a PUT, else the reply's.
  const bool isPut = RequestUrl2URLType(line) == kPut;
  std::string& growing = isPut ? statusBuffer : replyBuffer;
  const std::size_t firstSize = isPut ? kFirstStatusSize : kFirstReplySize;

  sdk::Transfer transfer;
  std::uint32_t error = 0;
  while (error == 0) {
    transfer = sdk::SendLine(userId, line, body, replyBuffer, statusBuffer,
                             static_cast<std::uint32_t>(timeoutMs), flag);
    if (transfer.succeeded || statusBuffer.front() != '\0') break;
    error = TRV_SDK_GetLastError();
    if (error != TRV_SDK_NOENOUGH_BUF && error != sdk::kAlsoTooSmall) break;
    if (transfer.replyLength <= std::max(firstSize, growing.size())) {
      error = kErrorReplyTooLarge;
    } else {
      error = Resize(growing, transfer.replyLength) ? 0 : kErrorOutOfMemory;
    }
  }

  if (!replyBuffer.empty()) {
    replyBuffer.resize(std::min<std::size_t>(transfer.replyLength, replyBuffer.size()));
    reply = std::move(replyBuffer);
  }
  const std::string statusText = sdk::TextIn(statusBuffer);
  if (!transfer.succeeded) {
    return statusText.empty() ? ReportSdkError(*entity_, error)
                              : ReportRefusal(*entity_, statusText);
  }
  if (wantsStatus && !statusText.empty()) status = statusText;
  return {true, InterfaceRet::kNoError, -1};
}

InterfaceRet SDKInterfaceManager::TransparentRequsetGET(int userId, const std::string& line,
                                                        std::string& reply, std::string& status,
                                                        unsigned long timeoutMs, bool flag) {
  return TransparentRequset(userId, line, "", reply, status, timeoutMs, flag);
}

InterfaceRet SDKInterfaceManager::TransparentRequsetPUT(int userId, const std::string& line,
                                                        const std::string& body,
                                                        std::string& status,
                                                        unsigned long timeoutMs, bool flag) {
  std::string reply = kNotWanted;
  return TransparentRequset(userId, line, body, reply, status, timeoutMs, flag);
}

InterfaceRet SDKInterfaceManager::TransparentRequsetPOSTNew(int userId, const std::string& line,
                                                            const std::string& body,
                                                            std::string& status,
                                                            unsigned long timeoutMs, bool flag) {
  return TransparentRequsetPUT(userId, line, body, status, timeoutMs, flag);
}

InterfaceRet SDKInterfaceManager::TransparentRequsetPOSTInq(int userId, const std::string& line,
                                                            const std::string& body,
                                                            std::string& reply, std::string& status,
                                                            unsigned long timeoutMs, bool flag) {
  return TransparentRequset(userId, line, body, reply, status, timeoutMs, flag);
}

InterfaceRet SDKInterfaceManager::TransparentRequsetDEL(int userId, const std::string& line,
                                                        std::string& status,
                                                        const std::string& body,
                                                        unsigned long timeoutMs, bool flag) {
  return TransparentRequsetPUT(userId, line, body, status, timeoutMs, flag);
}

SDKInterfaceManager::URLType SDKInterfaceManager::RequestUrl2URLType(const std::string& line) {
  if (line.starts_with("GET /")) return kGet;
  if (line.starts_with("PUT /")) return kPut;
  if (line.starts_with("POST /")) return kPost;
  if (line.starts_with("DELETE /")) return kDelete;
  return kNone;
}

void SDKInterfaceManager::setSDKErrorProcessCallBack(const std::function<void(int)>& callback) {
  entity_->Set(&Entity::sdkErrorProcessCallBack, callback);
}

void SDKInterfaceManager::setXmlErrorProcessCallBack(const std::function<void(int)>& callback) {
  entity_->Set(&Entity::xmlErrorProcessCallBack, callback);
}

void SDKInterfaceManager::setXmlErrorTransCallBack(
    const std::function<int(int, const std::string&)>& callback) {
  entity_->Set(&Entity::xmlErrorTransCallBack, callback);
}

}  // namespace Orvane::ParseXmlHelper
