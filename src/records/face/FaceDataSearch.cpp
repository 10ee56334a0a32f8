#include "Orvane/records/face/FaceDataSearch.h"

#include "core/XmlReader.h"
#include "records/face/PersonInfoReader.h"

namespace Orvane {
namespace {

void ReadSuccess(xmlNode* element, bool& succeeded) {
  const std::string status = GetNodeText(element);
  succeeded = status == "OK" || status == "true";
}

}  // namespace

void MatchElement::Parse(xmlNode* first) {
  ReadLibraryPerson(xml::Siblings(first, present).Read("FDID", fdid), *this);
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
