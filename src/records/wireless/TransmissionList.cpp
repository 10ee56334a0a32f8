#include "Orvane/records/wireless/TransmissionList.h"

#include "core/XmlReader.h"

namespace Orvane {

void Transmission::Parse(xmlNode* element) {
  xml::Children(element)
      .Read("id", id)
      .Read("MAC", mac)
      .Read("ipAddress", ipAddress)
      .Read("singnalIntensity", singnalIntensity)
      .Read("noise", noise)
      .Read("sendRate", sendRate)
      .Read("receptionRate", receptionRate)
      .Read("realTimeSendRate", realTimeSendRate)
      .Read("realTimeRecvRate", realTimeRecvRate)
      .Read("distance", distance)
      .Read("linkHoldTime", linkHoldTime);
}

void TransmissionList::Parse(const std::string& text) {
  xml::ReadDocument(text, "TransmissionList",
                    [&](xmlNode* root) { xml::Children(root).Each("Transmission", transmission); });
}

}  // namespace Orvane
