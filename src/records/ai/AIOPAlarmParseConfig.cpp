#include "Orvane/records/ai/AIOPAlarmParseConfig.h"

#include "core/XmlReader.h"

namespace Orvane {
namespace {

// Writers of this document name some fields otherwise, so a rule text or sound field that is
// missing is read from the element in its place. An element of these names never stands in.
constexpr const char* kRuleNames[] = {"ruleNode", "ruleidNode", "rulenameNode",
                                      "ruletype", "target",     "SubRuleInfo"};
constexpr const char* kAudioNames[] = {"targetModelNode", "targetNode", "targetIdNode"};

/// Reads what a rule and a sub-rule have in common, and gives the cursor behind it.
template <class Rule>
xml::Cursor ReadRule(xmlNode* first, Rule& rule) {
  return xml::Siblings(first)
      .WithStandIns(kRuleNames)
      .Read("ruleNode", rule.ruleNode)
      .Read("ruleidNode", rule.ruleidNode)
      .Read("rulenameNode", rule.rulenameNode)
      .Read("ruletype", rule.ruletype)
      .Each("target", rule.targets);
}

constexpr xml::Complaints kComplaints{
    .malformed = "[log2.0]AIOPAlarmParseConfig:Parse:xmlParseDoc:failed[line:%d][message:%s]",
    .rootless =
        "[log2.0]AIOPAlarmParseConfig:Parse:xmlDocGetRootElement:failed[line:%d][message:%s]",
    .mismatched =
        "[log2.0]AIOPAlarmParseConfig:Parse:FindElem:The root element is mismatched "
        "with the XML",
    .stopped = "[log2.0]AIOPAlarmParseConfig:Parse:failed"};

}  // namespace

bool AIOPAlarmConfigTargetInfo::Parse(xmlNode* first) {
  xml::Siblings(first)
      .Read("targetType", targetType)
      .Read("targetNode", targetNode)
      .Read("targetIdNode", targetIdNode)
      .Read("targetModelNode", targetModelNode)
      .Read("targetTypeNode", targetTypeNode)
      .Read("cmpInfoNode", cmpInfoNode)
      .Read("childRuleNode", childRuleNode)
      .Read("ruleIDNode", ruleIDNode);
  return true;
}

bool AIOPAlarmCombineConfigEventInfo::Parse(xmlNode* first) {
  ReadRule(first, *this);
  return false;
}

bool AIOPAlarmConfigEventInfo::Parse(xmlNode* first) {
  ReadRule(first, *this).VisitEach("SubRuleInfo", [&](xmlNode* element) {
    return subRule.Parse(element->children);
  });
  return true;
}

bool AIOPAlarmConfigAudioInfo::Parse(xmlNode* first) {
  xml::Siblings(first)
      .WithStandIns(kAudioNames)
      .Read("targetModelNode", targetModelNode)
      .Read("targetNode", targetNode)
      .Read("targetIdNode", targetIdNode);
  return true;
}

bool AIOPAlarmParseConfig::Parse(const std::string& text) {
  parsed = false;
  xml::ReadDocument(
      text, "AIOPEvent",
      [&](xmlNode* root) {
        xml::Siblings(root->children)
            .Each("eventInfo", events)
            .VisitEach("AudioInfo",
                       [&](xmlNode* audio) { return audioInfo.Parse(audio->children); });
        // Not reached when memory ran out, which ends the reading.
        parsed = true;
      },
      kComplaints);
  return parsed;
}

}  // namespace Orvane
