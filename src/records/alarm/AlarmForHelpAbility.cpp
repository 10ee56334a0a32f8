#include "Orvane/records/alarm/AlarmForHelpAbility.h"

#include "core/Request.h"
#include "core/XmlReader.h"

namespace Orvane {
namespace {

constexpr request::Options kOneAttempt{
    .buffer = request::Fixed(5120), .padding = request::kPaddedLine, .keeps = request::kKeepRecord};

}  // namespace

void AlarmForHelpAbility::Parse(const std::string& text) {
  xml::ReadDocument(text, "EmergencyAlarmResponseCtrl", [&](xmlNode* root) {
    xml::Siblings(root->children, present).Read("command", command);
  });
}

bool AlarmForHelpAbility::GetAlarmForHelpAbility(AlarmForHelpAbility& out, unsigned int error,
                                                 int userId, unsigned int channel) {
  return request::FetchPresent(out, error, userId,
                               request::StandardAbility(2222, static_cast<int>(channel)),
                               {.errors = request::kExtendedErrors,
                                .atLimit = {.debug = {"[fenwaltrick]failure to ",
                                                      "CCapabilityApp::GetAlarmForHelpAbility"}}});
}

void AlarmForHelpIntercomStatus::Parse(const std::string& text) {
  xml::ReadDocument(text, "AudioChannelStatus", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Split("free", free, xml::kPresentOnHit)
        .Split("intercom", intercom, xml::kPresentOnHit)
        .Split("broadcast", broadcast, xml::kPresentOnHit);
  });
}

bool AlarmForHelpIntercomStatus::GetAlarmForHelpIntercomStatus(AlarmForHelpIntercomStatus& out,
                                                               unsigned int error, int userId,
                                                               unsigned int /*channel*/) {
  return request::Fetch(out, error, userId,
                        request::Line("GET /KORVA/SecurityCP/BasicParam/AudioChannelStatus\r\n"),
                        kOneAttempt);
}

void AlarmForAudioDection::Parse(const std::string& text) {
  xml::ReadDocument(text, "AudioCap", [&](xmlNode* root) {
    xml::Siblings(root->children, present).Visit("isSupportAudioTest", [&](xmlNode* element) {
      isSupportAudioTest = GetNodeString(element) != "false";
      return true;
    });
  });
}

bool AlarmForAudioDection::GetAlarmForAudioDection(AlarmForAudioDection& out, unsigned int error,
                                                   int userId, unsigned int /*channel*/) {
  return request::Fetch(out, error, userId,
                        request::Line("GET /KORVA/System/Audio/capabilities\r\n"), kOneAttempt);
}

}  // namespace Orvane
