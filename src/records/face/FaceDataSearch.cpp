#include "Orvane/records/face/FaceDataSearch.h"

#include "core/XmlReader.h"

namespace Orvane {
namespace {

void ReadSuccess(xmlNode* element, bool& succeeded) {
  const std::string status = GetNodeText(element);
  succeeded = status == "OK" || status == "true";
}

}  // namespace

void MatchElement::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("FDID", fdid)
      .Read("thresholdValue", thresholdValue)
      .Read("bornTime", bornTime)
      .Read("name", name)
      .Read("sex", sex)
      .Read("province", province)
      .Read("city", city)
      .Read("certificateType", certificateType)
      .Read("certificateNumber", certificateNumber)
      .Read("picURL", picURL)
      .Read("PID", pid);
}

void FaceDataSearchResultCfg::Parse(const std::string& text) {
  xml::ReadDocument(text, "FDSearchResult", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("searchID", searchID)
        .Read("responseStatus", responseStatus, ReadSuccess)
        .Read("responseStatusStrg", responseStatusStrg)
        .Read("numOfMatches", numOfMatches)
        .Read("totalMatches", totalMatches)
        .EachIn("MatchList", "MatchElement", matches, xml::kSkipChildless);
  });
}

}  // namespace Orvane
