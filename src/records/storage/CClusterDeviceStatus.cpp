#include "Orvane/records/storage/CClusterDeviceStatus.h"

#include "core/XmlReader.h"
#include "records/storage/ClusterAddress.h"

namespace Orvane {

void CDeviceStatus::Parse(xmlNode* first) {
  ReadClusterAddress(first, *this)
      .Read("devType", devType)
      .Read("status", status)
      .Read("cpu", cpu)
      .Read("memory", memory)
      .Read("surplusInputBandwidth", surplusInputBandwidth)
      .Read("surplusOutputBandwidth", surplusOutputBandwidth)
      .Read("storageCapacity", storageCapacity)
      .Read("storageFreeSpace", storageFreeSpace)
      .Read("maxIPCNum", maxIPCNum)
      .Read("currentIPCNum", currentIPCNum)
      .Read("offlineDescription", offlineDescription);
}

void CDeviceStatusList::Parse(xmlNode* first) { xml::Siblings(first).Read("DevStatus", devStatus); }

void CClusterDeviceStatus::Parse(const std::string& text) {
  xml::ReadDocument(text, "ClusterStatus", [&](xmlNode* root) {
    // The list of members is the first element, whatever it is called.
    xmlNode* members = xmlFirstElementChild(root);
    xml::Children(members, present).Each("DevStatus", devices, xml::kSkipChildless);
    // The totals follow a list that holds members, which is then no total itself.
    xml::Cursor totals = xml::Children(root, present);
    if (members != nullptr && !devices.empty()) {
      totals.Skip(reinterpret_cast<const char*>(members->name));
    }
    totals.Read("totalIdleBandwidth", totalIdleBandwidth)
        .Read("memory", memory)
        .Read("surplusMemory", surplusMemory)
        .Read("videoCycle", videoCycle);
  });
}

}  // namespace Orvane
