#include "Orvane/records/ai/AIOPAlarmParseConfig.h"

#include <algorithm>
#include <exception>
#include <span>

#include "core/XmlReader.h"

namespace Orvane {
namespace {

constexpr const char* kRuleNames[] = {"ruleNode", "ruleidNode", "rulenameNode",
                                      "ruletype", "target",     "SubRuleInfo"};
constexpr const char* kAudioNames[] = {"targetModelNode", "targetNode", "targetIdNode"};

/// Reads fields that a file may spell in another way: in place of a missing one it takes the
/// element that follows the cursor, unless that would take or skip an element that it knows.
class LenientFields {
 public:
  LenientFields(xmlNode* first, std::span<const char* const> known)
      : cursor_(xml::Siblings(first)), known_(known) {}

  template <Scalar T>
  LenientFields& Read(const char* name, T& member) {
    const xmlNode* element = cursor_.Take(name);
    if (element == nullptr) element = TakeStandIn();
    if (element != nullptr) member = StringTo<T>(GetNodeString(element));
    return *this;
  }

  xml::Cursor Rest() const { return cursor_; }

 private:
  bool IsKnown(const xmlNode* node) const {
    return std::ranges::any_of(known_, [&](const char* name) { return xml::Is(node, name); });
  }

  const xmlNode* TakeStandIn() {
    const xmlNode* skipped = cursor_.Position();
    if (skipped == nullptr || IsKnown(skipped)) return nullptr;
    const xmlNode* standIn = skipped->next;
    if (standIn == nullptr || standIn->type != XML_ELEMENT_NODE || IsKnown(standIn)) return nullptr;
    cursor_ = xml::Siblings(standIn->next);
    return standIn;
  }

  xml::Cursor cursor_;
  std::span<const char* const> known_;
};

/// Reads what a rule and a sub-rule have in common, and gives the cursor behind it.
template <class Rule>
xml::Cursor ReadRule(xmlNode* first, Rule& rule) {
  return LenientFields(first, kRuleNames)
      .Read("ruleNode", rule.ruleNode)
      .Read("ruleidNode", rule.ruleidNode)
      .Read("rulenameNode", rule.rulenameNode)
      .Read("ruletype", rule.ruletype)
      .Rest()
      .Each("target", rule.targets);
}

constexpr xml::Complaints kComplaints{
    .malformed = "[log2.0]AIOPAlarmParseConfig:Parse:xmlParseDoc:failed[line:%d][message:%s]",
    .rootless =
        "[log2.0]AIOPAlarmParseConfig:Parse:xmlDocGetRootElement:failed[line:%d][message:%s]",
    .mismatched =
        "[log2.0]AIOPAlarmParseConfig:Parse:FindElem:The root element is mismatched "
        "with the XML"};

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
  LenientFields(first, kAudioNames)
      .Read("targetModelNode", targetModelNode)
      .Read("targetNode", targetNode)
      .Read("targetIdNode", targetIdNode);
  return true;
}

bool AIOPAlarmParseConfig::Parse(const std::string& text) {
  parsed = false;
  const Where where = Where::current();
  xml::ReadDocument(
      text, "AIOPEvent",
      [&](xmlNode* root) {
        try {
          xml::Siblings(root->children)
              .Each("eventInfo", events)
              .VisitEach("AudioInfo",
                         [&](xmlNode* audio) { return audioInfo.Parse(audio->children); });
          parsed = true;
        } catch (const std::exception&) {
          LogError("[log2.0]AIOPAlarmParseConfig:Parse:failed", where);
        }
      },
      kComplaints, where);
  return parsed;
}

}  // namespace Orvane
