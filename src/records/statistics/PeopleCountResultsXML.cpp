#include "Orvane/records/statistics/PeopleCountResultsXML.h"

#include "core/XmlReader.h"

namespace Orvane {

void PeopleCountResult::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("beginTime", beginTime)
      .Read("endTime", endTime)
      .Read("peopleNumber", peopleNumber)
      .Read("pictureURL", pictureURL);
}

void PeopleCountResultsXML::Parse(const std::string& text) {
  xml::ReadDocument(text, "FramesPeopleCountingStatisticsList", [&](xmlNode* root) {
    xml::Siblings(root->children)
        .Each("FramesPeopleCountingStatistics", results, xml::kSkipChildless);
  });
}

}  // namespace Orvane
