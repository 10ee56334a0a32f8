#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Orvane/core/Export.h"

namespace Orvane::ParseXmlHelper {

/// How a transparent request ended.
struct InterfaceRet {
  /// The values of `errorType`.
  enum : int { kNoError, kInvalidHandle, kSdkError, kDeviceStatus };

  bool operator==(const InterfaceRet&) const = default;

  bool success = false;
  int errorType = kNoError;
  /// The SDK's error number, or the client's translation of the device's status; else -1.
  int errorCode = -1;
};

class SDKInterfaceManagerEntity;

/// Sends any request line as it stands and hands back the raw reply. It logs nothing: failures
/// reach the client through the result and the callbacks, which run on the requesting thread.
///
/// A `reply` or `status` that holds "0" on entry is not wanted. The status is written only on
/// success. The wrappers differ in their arguments alone; the method is the one in the line.
class ORVANE_API SDKInterfaceManager {
 public:
  enum URLType { kNone, kGet, kPut, kPost, kDelete };

  static SDKInterfaceManager& instance();

  SDKInterfaceManager(const SDKInterfaceManager&) = delete;
  SDKInterfaceManager& operator=(const SDKInterfaceManager&) = delete;

  InterfaceRet TransparentRequset(int userId, const std::string& line, const std::string& body,
                                  std::string& reply, std::string& status, unsigned long timeoutMs,
                                  bool flag);
  InterfaceRet TransparentRequsetGET(int userId, const std::string& line, std::string& reply,
                                     std::string& status, unsigned long timeoutMs, bool flag);
  InterfaceRet TransparentRequsetPUT(int userId, const std::string& line, const std::string& body,
                                     std::string& status, unsigned long timeoutMs, bool flag);
  InterfaceRet TransparentRequsetPOSTNew(int userId, const std::string& line,
                                         const std::string& body, std::string& status,
                                         unsigned long timeoutMs, bool flag);
  InterfaceRet TransparentRequsetPOSTInq(int userId, const std::string& line,
                                         const std::string& body, std::string& reply,
                                         std::string& status, unsigned long timeoutMs, bool flag);
  /// Note that the status comes before the body here.
  InterfaceRet TransparentRequsetDEL(int userId, const std::string& line, std::string& status,
                                     const std::string& body, unsigned long timeoutMs, bool flag);

  URLType RequestUrl2URLType(const std::string& line);

  /// Told the number of each SDK failure. An empty function removes a callback.
  void setSDKErrorProcessCallBack(const std::function<void(int)>& callback);
  /// Told the translated code of each refusal by a device.
  void setXmlErrorProcessCallBack(const std::function<void(int)>& callback);
  /// Translates a refusal's status code and sub-status into the error code to report.
  void setXmlErrorTransCallBack(const std::function<int(int, const std::string&)>& callback);

 private:
  SDKInterfaceManager();

  std::shared_ptr<SDKInterfaceManagerEntity> entity_;
};

}  // namespace Orvane::ParseXmlHelper
