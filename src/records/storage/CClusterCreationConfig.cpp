#include "Orvane/records/storage/CClusterCreationConfig.h"

#include "core/XmlReader.h"
#include "records/storage/ClusterAddress.h"

namespace Orvane {
namespace {

template <class Record>
void ReadAccess(xmlNode* first, Record& out) {
  ReadClusterAddress(first, out)
      .Read("port", out.port)
      .Read("loginName", out.loginName)
      .Read("passwd", out.passwd);
}

}  // namespace

void CDevAccessInfo::Parse(xmlNode* first) { ReadAccess(first, *this); }

void CDevAccessInfoList::Parse(xmlNode* first) {
  xml::Siblings(first, present).Each("DevAccessInfo", devices, xml::kSkipChildless);
}

void CClusterDeviceInfo::Parse(xmlNode* first) { ReadAccess(first, *this); }

void CClusterCreationConfig::Parse(const std::string& text) {
  xml::ReadDocument(text, "ClusterCreation", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("DevAccessInfoList", devAccessInfoList)
        .Read("ClusterInfo", clusterInfo);
  });
}

}  // namespace Orvane
