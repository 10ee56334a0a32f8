#include "Orvane/records/search/FireEscapeSearch.h"

#include "records/search/DetectionSearch.h"

namespace Orvane {

std::string FireEscapeSearchParam::CreateJsonParser(const FireEscapeSearchParam& request) const {
  return detection::Body(request);
}

void FireEscapeResult::Parse(const std::string& text) {
  detection::ReadPage(text, jsonStatus, *this, Where::current());
}

}  // namespace Orvane
