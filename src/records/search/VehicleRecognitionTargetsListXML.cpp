#include "Orvane/records/search/VehicleRecognitionTargetsListXML.h"

#include "records/face/RecognitionXml.h"
#include "records/search/RecognitionAttributes.h"

namespace Orvane {

void VehicleRecognitionTarget::Parse(xmlNode* first) {
  recognition::ReadVehicle(xml::Siblings(first, present), *this)
      .Read("Rect", rect)
      .Read("modeData", modeData);
}

void VehicleRecognitionTargetsListXML::Parse(const std::string& text) {
  xml::ReadDocument(text, "VehicleRecognitionTargetsList", [&](xmlNode* root) {
    xml::Siblings(root->children).Each("VehicleRecognitionTarget", targets, xml::kSkipChildless);
  });
}

bool VehicleRecognitionTargetsListXML::GetHumanRecognitionTargetsList(
    VehicleRecognitionTargetsListXML& out, const char* data, int length, unsigned int& error,
    int userId) {
  return request::Fetch(
      out, error, userId,
      recognition::PostPicture("POST /KORVA/Intelligent/analysisImage/vehicle\r\n", data, length),
      recognition::kPictureOptions.With(request::Fixed(8192)));
}

}  // namespace Orvane
