#include "Orvane/records/ptz/PTZLists.h"

#include "core/XmlReader.h"

namespace Orvane {

void CPTZPresetCfg::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("enabled", enabled)
      .Read("id", id)
      .Read("presetName", presetName);
}

void CPTZPatternCfg::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("enabled", enabled)
      .Read("id", id)
      .Read("patternName", patternName);
}

void PatrolCfg::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("presetID", presetID)
      .Read("seqSpeed", seqSpeed)
      .Read("delay", delay);
}

void CPTZPatrolCfg::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("enabled", enabled)
      .Read("id", id)
      .Read("patrolName", patrolName)
      .EachIn("PatrolSequenceList", "PatrolSequence", sequence,
              xml::kSkipChildless | xml::kNotCounted);
}

void CPTZPresetListCfg::Parse(const std::string& text) {
  xml::ReadSilently(text, "PTZPresetList", [&](xmlNode* root) {
    xml::Siblings(root->children).Each("PTZPreset", presets, xml::kSkipChildless);
  });
}

void CPTZPatrolListCfg::Parse(const std::string& text) {
  xml::ReadSilently(text, "PTZPatrolList", [&](xmlNode* root) {
    xml::Siblings(root->children).Each("PTZPatrol", patrols, xml::kSkipChildless);
  });
}

void CPTZPatternListCfg::Parse(const std::string& text) {
  xml::ReadSilently(text, "PTZPatternList", [&](xmlNode* root) {
    xml::Siblings(root->children).Each("PTZPattern", patterns, xml::kSkipChildless);
  });
}

}  // namespace Orvane
