#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// The keys to one cloud storage.
struct ORVANE_API StorageInfo {
  void parse(const Json::Value& value);

  std::string visitKey;
  std::string encryptionKey;
};

/// A request for a page of a device's cloud storages, and that page.
struct ORVANE_API MicroVideoCloudCfg {
  /// An empty text leaves even the status alone.
  void parse(const std::string& text);
  std::string make() const;

  int searchResultPosition = 0;
  int maxResults = 20;
  JsonStatus status;
  std::string responseStatusStrg;  ///< "MORE" while further pages follow.
  int numOfMatches = 0;
  int totalMatches = 0;
  std::vector<StorageInfo> storageInfo;
};

}  // namespace Orvane
