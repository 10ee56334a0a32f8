#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// The people in one counted frame.
struct ORVANE_API PeopleCountResult {
  explicit PeopleCountResult(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::string beginTime;
  std::string endTime;
  int peopleNumber = 0;
  std::string pictureURL;
};

/// The people that a device counted, frame by frame.
struct ORVANE_API PeopleCountResultsXML {
  explicit PeopleCountResultsXML(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::vector<PeopleCountResult> results;
};

}  // namespace Orvane
