#pragma once

// What the paged searches of a switch have in common. Stepping through the pages is up to the
// client.

#include <string>

#include "Orvane/core/Model.h"

namespace Orvane {

/// A request for one page of results.
struct ORVANE_API PagedRequestModel : protocol::Model {
  explicit PagedRequestModel(cJSON* object = nullptr) { Parse(object); }

  std::string searchID;
  int searchResultPosition = 0;
  int maxResults = 0;

 protected:
  void ListMembers(protocol::Members& members) override;
};

/// A request that names, and holds, the page's size before its position.
struct ORVANE_API SizeFirstRequestModel : protocol::Model {
  explicit SizeFirstRequestModel(cJSON* object = nullptr) { Parse(object); }

  std::string searchID;
  int maxResults = 0;
  int searchResultPosition = 0;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// The head of a page; each search adds its own list of results.
struct ORVANE_API PagedReplyModel : protocol::Model {
  std::string responseStatus;
  int numOfMatches = 0;  ///< As the device counts this page; the list may differ.
  int totalMatches = 0;

 protected:
  void ListMembers(protocol::Members& members) override;
};

}  // namespace Orvane
