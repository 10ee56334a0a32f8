#include "Orvane/records/face/FCRecognitionTargetsListXML.h"

#include "records/face/RecognitionXml.h"

namespace Orvane {

void FCRecognitionTarget::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("Rect", rect).Read("modeData", modeData);
}

void FCRecognitionTargetsListXML::Parse(const std::string& text) {
  xml::ReadDocument(text, "FaceContrastTargetsList", [&](xmlNode* root) {
    xml::Siblings(root->children).Each("FaceContrastTarget", targets, xml::kSkipChildless);
  });
}

bool FCRecognitionTargetsListXML::GetFCRecognitionTargetsList(FCRecognitionTargetsListXML& out,
                                                              const char* data, int length,
                                                              unsigned int& error, int userId) {
  return request::Fetch(
      out, error, userId,
      recognition::PostPicture("POST /KORVA/Intelligent/analysisImage/face\r\n", data, length),
      recognition::kPictureOptions.With(request::Debug("GetFCRecognitionTargetsList")));
}

}  // namespace Orvane
