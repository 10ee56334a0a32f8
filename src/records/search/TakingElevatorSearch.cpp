#include "Orvane/records/search/TakingElevatorSearch.h"

#include "records/search/DetectionSearch.h"

namespace Orvane {

std::string TakingElevatorSearchParam::CreateJsonParser(
    const TakingElevatorSearchParam& request) const {
  return detection::Body(request);
}

void TakingElevatorResult::Parse(const std::string& text) {
  detection::ReadPage(text, status, *this, Where::current());
}

}  // namespace Orvane
