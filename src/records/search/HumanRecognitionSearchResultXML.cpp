#include "Orvane/records/search/HumanRecognitionSearchResultXML.h"

#include "records/face/RecognitionXml.h"
#include "records/search/RecognitionAttributes.h"

namespace Orvane {

void HumanModeResult::Parse(xmlNode* first) {
  recognition::ReadPerson(recognition::ReadMatchPicture(first, *this), *this)
      .Read("similarity", similarity)
      .Read("Rect", rect)
      .Read("channelID", channelID);
}

void HumanModeListResult::Parse(xmlNode* first) {
  xml::Siblings(first, present).Each("HumanMode", modes, xml::kSkipChildless);
}

void HumanRecognitionSearchResultXML::Parse(const std::string& text) {
  xml::ReadDocument(text, "HumanRecognitionSearchResult", [&](xmlNode* root) {
    recognition::ReadPageHead(root, *this)
        .EachIn("HumanModeList", "HumanMode", humanModeList, xml::kSkipChildless);
  });
}

}  // namespace Orvane
