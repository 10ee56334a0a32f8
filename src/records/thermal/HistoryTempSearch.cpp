#include "Orvane/records/thermal/HistoryTempSearch.h"

#include "core/XmlReader.h"

namespace Orvane {
namespace {

constexpr char kResultRoot[] = "HistoryTemperatureResult";
constexpr int kFinished = 100;

}  // namespace

void TempInfo::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("time", time).Read("tempValue", tempValue);
}

void TempInfoList::Parse(xmlNode* first) {
  xml::Siblings(first, present).Each("TempInfo", readings, xml::kSkipChildless);
}

void ThemometryRuleInfo::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("ruleId", ruleId).Read("TempInfoList", tempInfoList);
}

void ThemometryRuleInfoList::Parse(xmlNode* first) {
  xml::Siblings(first, present).Each("RuleInfo", rules, xml::kSkipChildless);
}

void HistoryTempSearchResult::Parse(const std::string& text) {
  xml::ReadDocument(text, kResultRoot, [&](xmlNode* root) {
    xml::Siblings(root->children, present).Read("RuleInfoList", ruleInfoList);
  });
}

void HistoryTempSearchTaskInfo::Parse(const std::string& text) {
  xml::ReadDocument(text, "TaskInfo", [&](xmlNode* root) {
    xml::Siblings(root->children, present).Read("taskID", taskID);
  });
}

void HistoryTempResultAsync::Parse(const std::string& text) {
  xml::ReadDocument(text, kResultRoot, [&](xmlNode* root) {
    xml::Cursor rest = xml::Siblings(root->children, present).Read("progress", progress);
    if (progress == kFinished) rest.Read("RuleInfoList", ruleInfoList);
  });
}

}  // namespace Orvane
