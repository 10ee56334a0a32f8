#include "Orvane/records/wall/CodeSubSystemAbility.h"

#include "Orvane/records/device/OptionConverters.h"
#include "core/XmlReader.h"
#include "records/wall/SubSystemRequest.h"

namespace Orvane {
namespace {

bool ReadRecordTypes(xmlNode* element, std::vector<RecordType::Type>& out) {
  OptElement<std::string> words;
  words.ParseProp(element);
  ConvertRecordTypeFromXmlStr(out, words);
  return !out.empty();
}

}  // namespace

void VideoResolutionEntryOfCSA::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("index", index)
      .Read("name", name)
      .Read("videoResolutionWidth", videoResolutionWidth)
      .Read("videoResolutionHeight", videoResolutionHeight)
      .Read("sampleRate", sampleRate);
}

void Stream::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Each("videoResolutionEntry", videoResolutionEntry, xml::kSkipChildless);
}

void CodeSubSystemEntry::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("codeChanNo", codeChanNo)
      .Read("Preview", preview)
      .Read("Storage", storage)
      .Visit("recordType", [&](xmlNode* element) { return ReadRecordTypes(element, recordType); })
      .Read("overlayStringNum", overlayStringNum)
      .Read("videoHideNum", videoHideNum)
      .Read("videoBitrate", videoBitrate)
      .Read("MainStream", mainStream)
      .Read("SubStream", subStream)
      .Read("EventStream", eventStream);
}

void CodeSubSystemAbility::Parse(const std::string& text) {
  xml::ReadDocument(text, "VideoPlatformAbility", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("codeSubSystemSlotNo", codeSubSystemSlotNo)
        .Read("CodeSubSystemEntry", codeSubSystemEntry)
        .Read("FineTuning", fineTuning)
        .Read("codeSpitterConfig", codeSpitterConfig)
        .Read("remoteUpgrade", remoteUpgrade)
        .Read("serialNo", serialNo);
  });
}

bool CodeSubSystemAbility::GetCodeSubSystemAbility(CodeSubSystemAbility& out, unsigned int& error,
                                                   int userId, unsigned int slotNo,
                                                   const std::string& item) {
  constexpr request::Message kTooLarge{"[KVD]failure to ",
                                       "CCapabilityApp::GetCodeSubSystemAbility"};
  return request::Fetch(out, error, userId,
                        SubSystemRequest("codeSubSystemSlotNo", slotNo, "CodeSubSystemEntry", item),
                        {.buffer = {.step = 8192, .limit = 81920},
                         .errors = request::kExtendedErrors,
                         .atLimit = {.debug = kTooLarge, .log = kTooLarge}});
}

}  // namespace Orvane
