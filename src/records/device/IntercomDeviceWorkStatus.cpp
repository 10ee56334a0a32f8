#include "Orvane/records/device/IntercomDeviceWorkStatus.h"

#include "core/Request.h"
#include "core/XmlReader.h"

namespace Orvane {
namespace {

constexpr request::Options kOptions{.buffer = {.step = 16384, .limit = 1638400},
                                    .padding = request::kPaddedLine};

}  // namespace

void LockStatusNode::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("lockID", lockID, xml::kNotCounted)
      .Read("lockStatus", lockStatus);
}

void LockStatusList::Parse(xmlNode* first) { xml::Siblings(first, present).Read("node", node); }

void IntercomDeviceWorkStatus::Parse(const std::string& text) {
  xml::ReadDocument(text, "WorkStatus", [&](xmlNode* root) {
    xml::Siblings(root->children, present).Read("lockStatusList", lockStatusList);
  });
}

bool IntercomDeviceWorkStatus::GetIntercomDeviceWorkStatus(IntercomDeviceWorkStatus& out,
                                                           unsigned int& error, int userId,
                                                           int /*unused*/) {
  return request::Fetch(
      out, error, userId, request::Line("GET /KORVA/VideoIntercom/WorkStatus\r\n"),
      kOptions.With(request::Debug("CCapabilityApp::GetIntercomDeviceWorkStatus")));
}

void LockStatusNodeAbility::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("lockID", lockID);
}

void LockStatusListAbility::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("node", node);
}

void IntercomDeviceWorkStatusAbility::Parse(const std::string& text) {
  xml::ReadDocument(text, "WorkStatus", [&](xmlNode* root) {
    xml::Siblings(root->children, present).Read("lockStatusList", lockStatusList);
  });
}

bool IntercomDeviceWorkStatusAbility::GetIntercomDeviceWorkStatusAbility(
    IntercomDeviceWorkStatusAbility& out, unsigned int& error, int userId, int /*unused*/) {
  return request::Fetch(
      out, error, userId, request::Line("GET /KORVA/VideoIntercom/WorkStatus/capabilities\r\n"),
      kOptions.With(request::Debug("CCapabilityApp::GetIntercomDeviceWorkStatusAbility")));
}

}  // namespace Orvane
