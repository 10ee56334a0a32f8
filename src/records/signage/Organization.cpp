#include "Orvane/records/signage/Organization.h"

#include "core/XmlReader.h"
#include "records/signage/FetchOptions.h"

namespace Orvane {

void Organization::Parse(const std::string& text) {
  xml::ReadDocument(text, "Organization", [&](xmlNode* root) { Parse(root->children); });
}

void Organization::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("id", id)
      .Read("orgName", orgName)
      .Read("orgRemarks", orgRemarks)
      .Read("isSptDelBatch", isSptDelBatch)
      .Read("deleteBatchNum", deleteBatchNum);
}

bool Organization::GetOrganizationAbility(Organization& out, unsigned int& error, int userId) {
  return request::Fetch(out, error, userId,
                        request::Line("GET /KORVA/Publish/orgMgr/organization/1/capabilities\r\n"),
                        signage::FetchOptions("CCapabilityApp::GetOrganizationAbility"));
}

}  // namespace Orvane
