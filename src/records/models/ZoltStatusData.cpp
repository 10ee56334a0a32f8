#include "Orvane/records/models/ZoltStatusData.h"

#include "core/Members.h"

namespace Orvane {

void ZoltStatusData::ListMembers(protocol::Members& members) {
  members.Add("status", status).Add("code", code).Add("errorMsg", errorMsg);
}

}  // namespace Orvane
