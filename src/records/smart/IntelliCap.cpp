#include "Orvane/records/smart/IntelliCap.h"

#include "core/XmlReader.h"

namespace Orvane {

void HumanModeCap::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("searchCond", searchCond)
      .Visit("similarity", [&](xmlNode* similarity) {
        similarityMin = xml::AttributeText(similarity, "min").value_or(similarityMin);
        similarityMax = xml::AttributeText(similarity, "max").value_or(similarityMax);
        return true;
      });
}

void HumanRecognitionModeSearchCap::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("searchTargetsNumMax", searchTargetsNumMax)
      .Read("HumanMode", humanMode)
      .Read("positive", positive, xml::kOnlyTrue)
      .Read("eventType", eventType)
      .Read("isSupportMultiChannelSearch", isSupportMultiChannelSearch, xml::kOnlyTrue)
      .Read("isSupportTotalSearchResult", isSupportTotalSearchResult, xml::kOnlyTrue);
}

void VehicleModeCapXML::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("searchCond", searchCond);
}

void VehicleRecognitionModeSearchCapXML::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("searchTargetsNumMax", searchTargetsNumMax)
      .Read("eventType", eventType)
      .Read("VehicleMode", vehicleMode)
      .Read("isSupportMultiChannelSearch", isSupportMultiChannelSearch, xml::kOnlyTrue)
      .Read("isSupportTotalSearchResult", isSupportTotalSearchResult, xml::kOnlyTrue);
}

void IntelliCap::Parse(const std::string& text) {
  xml::ReadDocument(text, "IntelliCap", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("isLineDetectionSupport", isLineDetectionSupport, xml::kOnlyTrue)
        .Read("isFieldDetectionSupport", isFieldDetectionSupport, xml::kOnlyTrue)
        .Read("isRegionEntranceSupport", isRegionEntranceSupport, xml::kOnlyTrue)
        .Read("isRegionExitingSupport", isRegionExitingSupport, xml::kOnlyTrue)
        .Read("HumanRecognitionModeSearchCap", humanRecognitionModeSearchCap)
        .NoteFound(hasHumanRecognitionModeSearchCap)
        .Read("VehicleRecognitionModeSearchCap", vehicleRecognitionModeSearchCap)
        .Read("isSupportSafetyHelmetDetection", isSupportSafetyHelmetDetection, xml::kOnlyTrue)
        .Read("isSupportMisinfoConfirm", isSupportMisinfoConfirm, xml::kOnlyTrue)
        .Read("isFailDownSupport", isFailDownSupport, xml::kOnlyTrue)
        .Read("isSupportFireEscapeDetectionSearch", isSupportFireEscapeDetectionSearch,
              xml::kOnlyTrue)
        .Read("isSupportTakingElevatorDetectionSearch", isSupportTakingElevatorDetectionSearch,
              xml::kOnlyTrue)
        .Read("isSupportCityManagementSearch", isSupportCityManagementSearch, xml::kOnlyTrue)
        .Read("isSupportSafetyHelmetDetectionSearch", isSupportSafetyHelmetDetectionSearch,
              xml::kOnlyTrue)
        .Read("isSupportGetUp", isSupportGetUp, xml::kOnlyTrue)
        .Read("isSupportToiletTarry", isSupportToiletTarry, xml::kOnlyTrue);
  });
}

void IntelliChanelCap::Parse(const std::string& text) {
  xml::ReadDocument(text, "IntelliCap", [&](xmlNode* root) {
    xml::Children(root, present)
        .Read("isSupportIntersectionAnalysis", isSupportIntersectionAnalysis);
  });
}

void ManualPersonTrackCap::Parse(const std::string& text) {
  xml::ReadDocument(text, "DeviceCap", [&](xmlNode* root) {
    xml::Children(root, present)
        .Read("isSupportManualPersonArmingTrack", isSupportManualPersonArmingTrack);
  });
}

void IntelliHFPDCap::Parse(const std::string& text) {
  xml::ReadDocument(text, "SmartCap", [&](xmlNode* root) {
    xml::Children(root, present).Read("isSupportHFPD", isSupportHFPD);
  });
}

}  // namespace Orvane
