#include "Orvane/records/video/FishEyeAbility.h"

#include "core/AbilityQuery.h"
#include "core/XmlReader.h"

namespace Orvane {

void DisplayModeEntry::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("id", id).Read("mountMode", mountMode).Read("mode", mode);
}

void DisplayMode::Parse(xmlNode* first) {
  // Present through an entry that this reading appended; entries held before do not count.
  xml::Siblings(first, present)
      .VisitEach(
          "DisplayModeEntry",
          [&](xmlNode* entry) {
            displayModeEntry.emplace_back(entry->children);
            return true;
          },
          xml::kSkipChildless);
}

void ChipCorrect::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("DisplayMode", displayMode);
}

void MotionDetectTrack::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("trackMode", trackMode);
}

void FishEyeAbility::Parse(const std::string& text) {
  xml::ReadDocument(text, "FishEyeAbility", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("channelNO", channelNO)
        .Read("correctMode", correctMode)
        .Read("mountType", mountType)
        .Read("ChipCorrect", chipCorrect)
        .Read("MotionDetectTrack", motionDetectTrack);
  });
}

bool FishEyeAbility::GetFishEyeAbility(FishEyeAbility& out, unsigned int& error, int userId,
                                       unsigned int channel, const std::string& part) {
  return request::Fetch(out, error, userId,
                        request::AbilityPart(1792, "FishEyeIPCAbility", part, channel),
                        {.errors = request::kExtendedErrors,
                         .atLimit = request::DebugAndLog("CCapabilityApp::GetFishEyeAbility")});
}

}  // namespace Orvane
