#include "Orvane/records/search/VehicleRecognitionSearchResultXML.h"

#include "records/face/RecognitionXml.h"
#include "records/search/RecognitionAttributes.h"

namespace Orvane {

void VehicleModeResult::Parse(xmlNode* first) {
  recognition::ReadVehicle(recognition::ReadMatchPicture(first, *this), *this)
      .Read("similarity", similarity)
      .Read("Rect", rect)
      .Read("vehicle_direction", vehicle_direction)
      .Read("host_safe_belt", host_safe_belt)
      .Read("host_sun_board", host_sun_board)
      .Read("user_phone", user_phone)
      .Read("vice_safe_belt", vice_safe_belt)
      .Read("vice_sun_board", vice_sun_board)
      .Read("channelID", channelID);
}

void VehicleRecognitionSearchResultXML::Parse(const std::string& text) {
  xml::ReadDocument(text, "VehicleRecognitionSearchResult", [&](xmlNode* root) {
    recognition::ReadPageHead(root, *this)
        .EachIn("VehicleModeList", "VehicleMode", vehicleModeList, xml::kSkipChildless);
  });
}

}  // namespace Orvane
