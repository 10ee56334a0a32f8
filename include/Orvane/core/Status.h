#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// A device's verdict on a request, from an XML reply.
struct ORVANE_API ResponseStatus {
  explicit ResponseStatus(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  std::string requestURL;
  std::string statusCode;
  std::string statusString;
  std::string subStatusCode;
  std::string lockStatus;
  int retryTimes = 0;
  int resLockTime = 0;  ///< The time for which the account stays locked.
  long MErrCode = 0;    ///< The device's own error code.
};

/// A device's verdict on a request, from the top level of a JSON reply.
struct ORVANE_API JsonStatus {
  JsonStatus() = default;
  explicit JsonStatus(const std::string& text) { Parse(text); }
  /// Unlike other readers, starts from the defaults.
  void Parse(const std::string& text);
  /// A status is never sent, so its body is empty.
  std::string Make() const { return {}; }
  bool operator==(const JsonStatus&) const = default;

  std::string requestURL;
  int statusCode = 0;
  std::string statusString;
  std::string subStatusCode;
  int errorCode = 0;
  std::string errorMsg;
};

/// Why a device refused one item of a batch.
struct ORVANE_API JsonErrorStatus {
  JsonErrorStatus() = default;
  explicit JsonErrorStatus(const Json::Value& value) { Parse(value); }
  void Parse(const Json::Value& value);

  std::string id;  ///< The item's number, in decimal.
  std::string subStatusCode;
};

/// The items of a batch that a device refused.
struct ORVANE_API JsonErrorStatusList {
  explicit JsonErrorStatusList(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::vector<JsonErrorStatus> errorList;
};

}  // namespace Orvane
