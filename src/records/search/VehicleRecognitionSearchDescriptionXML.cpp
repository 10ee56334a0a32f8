#include "Orvane/records/search/VehicleRecognitionSearchDescriptionXML.h"

#include "records/face/RecognitionXml.h"
#include "records/search/RecognitionAttributes.h"

namespace Orvane {
namespace {

void ReadListedChannel(xmlNode* element, VehicleChannel& out) {
  out.channelID = 0;
  recognition::kReadChannel(element, out);
}

}  // namespace

void VehicleTimeSpanList::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("startTime", startTime).Read("endTime", endTime);
}

void VehicleInfo::Parse(xmlNode* first) {
  recognition::ReadVehicle(xml::Siblings(first, present), *this);
}

void VehicleModeInfo::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("similarity", similarity).Read("modeData", modeData);
}

void VehicleMode::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("VehicleInfo", vehicleInfo).Read("ModeInfo", modeInfo);
}

void VehicleModeList::Parse(xmlNode* first) {
  xml::Siblings(first, present).Each("VehicleMode", modes, xml::kSkipChildless);
}

void VehicleChannel::Parse(const std::string& text) {
  recognition::ReadAnyRoot(text, *this, recognition::kReadChannel);
}

void VehicleChannelList::Parse(xmlNode* first) {
  xml::Siblings(first, present).Each("Channel", channels, ReadListedChannel);
}

void VehicleRecognitionSearchDescriptionXML::Parse(const std::string& text) {
  xml::ReadDocument(text, "VehicleRecognitionSearchDescription", [&](xmlNode* root) {
    recognition::ReadPageWindow(xml::Siblings(root->children, present), *this)
        .Read("timeSpanList", timeSpanList)
        .Read("eventType", eventType)
        .Read("VehicleModeList", vehicleModeList)
        .Read("ChannelList", channelList)
        .Read("totalSearchResults", totalSearchResults);
  });
}

}  // namespace Orvane
