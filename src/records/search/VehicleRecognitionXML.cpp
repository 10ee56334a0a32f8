#include "Orvane/records/search/VehicleRecognitionXML.h"

#include "core/XmlReader.h"

namespace Orvane {

void VehicleXMLMode::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("licensePlateNumber", licensePlateNumber)
      .Read("vehicleLogoRecog", vehicleLogoRecog)
      .Read("vehicleColor", vehicleColor)
      .Read("vehicleType", vehicleType)
      .Read("similarity", similarity);
}

void VehicleRecognitionModeSearchCap::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("searchTargetsNumMax", searchTargetsNumMax)
      .Read("eventType", eventType)
      .Read("VehicleMode", vehicleMode);
}

void VehicleRecognitionXML::Parse(const std::string& text) {
  xml::ReadDocument(text, "VehicleRecognition", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("VehicleRecognitionModeSearchCap", vehicleRecognitionModeSearchCap);
  });
}

}  // namespace Orvane
