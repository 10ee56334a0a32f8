#include "Orvane/records/smart/VehicleInfoResultCap.h"

#include "core/XmlReader.h"
#include "records/smart/SmartOptions.h"

namespace Orvane {
namespace {

/// Any text but "false" means support; an empty element says nothing.
void ReadSupport(xmlNode* element, bool& flag) {
  const std::string text = GetNodeString(element);
  if (!text.empty()) flag = text != "false";
}

}  // namespace

void VehicleInfoResult::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("id", id)
      .Read("isSupportDeviceID", isSupportDeviceID, ReadSupport)
      .Read("isSupportMonitoringSiteID", isSupportMonitoringSiteID, ReadSupport)
      .Read("isSupportIndexID", isSupportIndexID, ReadSupport)
      .Read("isSupportPlateNo", isSupportPlateNo, ReadSupport)
      .Read("isSupportTimeSpan", isSupportTimeSpan, ReadSupport)
      .Read("isSupportCountry", isSupportCountry, ReadSupport)
      .Read("isSupportLaneID", isSupportLaneID, ReadSupport)
      .Read("isSupportDirection", isSupportDirection, ReadSupport)
      .Read("isSupportBelieve", isSupportBelieve, ReadSupport)
      .Read("isSupportMatchingResult", isSupportMatchingResult, ReadSupport);
}

void VehicleInfoResultCap::Parse(const std::string& text) {
  xml::ReadDocument(text, "VehicleInfoResultCap", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .EachIn("VehicleInfoResultList", "VehicleInfoResult", results);
  });
}

bool VehicleInfoResultCap::GetVehicleInfoResultCapAbility(VehicleInfoResultCap& out,
                                                          unsigned int& error, int userId,
                                                          int /*channel*/) {
  return request::FetchPresent(out, error, userId, request::StandardAbility(3951),
                               SmartOptions("CCapabilityApp::GetVehicleInfoResultCapAbility"));
}

}  // namespace Orvane
