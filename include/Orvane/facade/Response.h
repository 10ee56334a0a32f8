#pragma once

#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// A place for a client to keep the outcome of a request; no operation reads or fills it.
struct ORVANE_API Response {
  int statusCode = 0;
  std::string requestURL;
  std::string statusString;
  std::string subStatusCode;
};

}  // namespace Orvane
