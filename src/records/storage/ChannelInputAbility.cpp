#include "Orvane/records/storage/ChannelInputAbility.h"

#include "core/AbilityQuery.h"
#include "core/Request.h"
#include "core/XmlReader.h"

namespace Orvane {
namespace {

bool ReadPlanAbility(xmlNode* element, ChannelInputAbility& out) {
  OptElement<std::string> options;
  options.ParseProp(element);
  for (const std::string& word : options.opt) {
    out.substream |= word == "substream";
    out.passback |= word == "passback";
    out.lockDuration |= word == "lockduration";
    out.recordBackup |= word == "recordbackup";
  }
  return options.present;
}

}  // namespace

void RecordPlan::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("supportRecordType", supportRecordType)
      .Read("allDayRecord", allDayRecord)
      .Read("recordTime", recordTime)
      .Read("preRecorderTime", preRecorderTime)
      .Read("recorderDuration", recorderDuration)
      .Read("redundancyRec", redundancyRec)
      .Read("audioRec", audioRec);
}

void RecordQuery::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("supportRecordType", supportRecordType);
}

void CameraInterface::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("cameraInterfaceEnable", cameraInterfaceEnable)
      .Read("cameraInterfaceType", cameraInterfaceType);
}

void EventSearchType::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("majorType", majorType);
}

void ChannelInputAbility::Parse(const std::string& text) {
  xml::ReadDocument(text, "ChannelInputAbility", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("channelNO", channelNO)
        .Read("RecordPlan", recordPlan)
        .Read("RecordQuery", recordQuery)
        .Read("CameraInterface", cameraInterface)
        .Read("WD1Enable", wd1Enable)
        .Visit("recordPlanAbility", [&](xmlNode* plan) { return ReadPlanAbility(plan, *this); })
        .Read("recordStreamType", recordStreamType)
        .Read("EventSearchType", eventSearchType);
  });
}

bool ChannelInputAbility::GetChannelInputAbility(ChannelInputAbility& out, unsigned int& error,
                                                 int userId, int channel,
                                                 const std::string& /*unused*/) {
  constexpr const char* kOperation = "CCapabilityApp::ChannelInputAbility";
  return request::Fetch(out, error, userId,
                        request::AbilityPart(17, "ChannelInputAbility", "", channel),
                        {.buffer = {.step = 8192, .limit = 81920},
                         .errors = request::kExtendedErrors,
                         .atLimit = {.debug = {"[kvd]failure to ", kOperation},
                                     .log = {"[KVD]failure to ", kOperation}}});
}

}  // namespace Orvane
