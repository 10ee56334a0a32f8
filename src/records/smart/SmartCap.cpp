#include "Orvane/records/smart/SmartCap.h"

#include "core/Request.h"
#include "core/XmlReader.h"
#include "records/smart/SmartOptions.h"

namespace Orvane {

void SmartCap::Parse(const std::string& text) {
  xml::ReadDocument(text, "SmartCap", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("isSupportROI", isSupportROI, xml::kTrueOrFalse)
        .Read("isSupportFaceDetect", isSupportFaceDetect, xml::kTrueOrFalse)
        .Read("isSupportIntelliTrace", isSupportIntelliTrace, xml::kTrueOrFalse)
        .Read("isSupportFieldDetection", isSupportFieldDetection, xml::kTrueOrFalse)
        .Read("isSupportDefocusDetection", isSupportDefocusDetection, xml::kTrueOrFalse)
        .Read("isSupportAudioDetection", isSupportAudioDetection, xml::kTrueOrFalse)
        .Read("isSupportSceneChangeDetection", isSupportSceneChangeDetection, xml::kTrueOrFalse)
        .Read("isSupportLineDetection", isSupportLineDetection, xml::kTrueOrFalse)
        .Read("isSupportRegionEntrance", isSupportRegionEntrance, xml::kTrueOrFalse)
        .Read("isSupportRegionExiting", isSupportRegionExiting, xml::kTrueOrFalse)
        .Read("isSupportLoitering", isSupportLoitering, xml::kTrueOrFalse)
        .Read("isSupportGroup", isSupportGroup, xml::kTrueOrFalse)
        .Read("isSupportRapidMove", isSupportRapidMove, xml::kTrueOrFalse)
        .Read("isSupportParking", isSupportParking, xml::kTrueOrFalse)
        .Read("isSupportUnattendedBaggage", isSupportUnattendedBaggage, xml::kTrueOrFalse)
        .Read("isSupportAttendedBaggage", isSupportAttendedBaggage, xml::kTrueOrFalse)
        .Read("isSupportShipsDetection", isSupportShipsDetection, xml::kTrueOrFalse);
  });
}

bool SmartCap::GetSmartCapAbility(SmartCap& out, unsigned int& error, int userId,
                                  unsigned int /*channel*/) {
  return request::FetchPresent(out, error, userId, request::StandardAbility(3500),
                               SmartOptions("CCapabilityApp::GetSmartCapAbility"));
}

}  // namespace Orvane
