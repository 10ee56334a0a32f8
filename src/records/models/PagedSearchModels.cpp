#include "Orvane/records/models/PagedSearchModels.h"

#include "core/Members.h"

namespace Orvane {

void PagedRequestModel::ListMembers(protocol::Members& members) {
  members.Add("searchID", searchID)
      .Add("searchResultPosition", searchResultPosition)
      .Add("maxResults", maxResults);
}

void SizeFirstRequestModel::ListMembers(protocol::Members& members) {
  members.Add("searchID", searchID)
      .Add("maxResults", maxResults)
      .Add("searchResultPosition", searchResultPosition);
}

void PagedReplyModel::ListMembers(protocol::Members& members) {
  members.Add("responseStatus", responseStatus)
      .Add("numOfMatches", numOfMatches)
      .Add("totalMatches", totalMatches);
}

}  // namespace Orvane
