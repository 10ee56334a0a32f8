#include "Orvane/records/search/HumanRecognitionTargetsListXML.h"

#include "records/face/RecognitionXml.h"
#include "records/search/RecognitionAttributes.h"

namespace Orvane {

void HumanRecognitionTarget::Parse(xmlNode* first) {
  recognition::ReadPerson(xml::Siblings(first, present), *this)
      .Read("Rect", rect)
      .Read("modeData", modeData);
}

void HumanRecognitionTargetsListXML::Parse(const std::string& text) {
  xml::ReadDocument(text, "HumanRecognitionTargetsList", [&](xmlNode* root) {
    xml::Siblings(root->children).Each("HumanRecognitionTarget", targets, xml::kSkipChildless);
  });
}

bool HumanRecognitionTargetsListXML::GetHumanRecognitionTargetsList(
    HumanRecognitionTargetsListXML& out, const char* data, int length, unsigned int& error,
    int userId) {
  return request::Fetch(
      out, error, userId,
      recognition::PostPicture("POST /KORVA/Intelligent/analysisImage/human\r\n", data, length),
      recognition::kPictureOptions.With(request::Debug("GetHumanRecognitionTargetsList")));
}

}  // namespace Orvane
