#include "Orvane/records/video/CurrentCompressInfo.h"

#include "core/Request.h"
#include "core/XmlReader.h"
#include "core/XmlWriter.h"

namespace Orvane {

void VideoResolutionEntry::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("Index", index)
      .Read("VideoFrameRate", videoFrameRate)
      .Read("VideoBitrate", videoBitrate);
}

void SubChannelEntryOfCCI::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("index", index)
      .EachIn("VideoResolutionList", "VideoResolutionEntry", videoResolutionList,
              xml::kSkipChildless);
}

void CurrentCompressInfo::Parse(const std::string& text) {
  xml::ReadDocument(text, "CurrentCompressInfo", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("ChannelNumber", channelNumber)
        .Split("VideoEncodeType", videoEncodeType)
        .Split("VideoResolution", videoResolution)
        .Read("VideoFrameRate", videoFrameRate)
        .Read("VideoBitrate", videoBitrate)
        .EachIn("SubChannelList", "SubChannelEntry", subChannelList, xml::kSkipChildless);
  });
}

bool CurrentCompressInfo::GetCurrentCompressInfo(CurrentCompressInfo& out, unsigned int& error,
                                                 int userId, int channel, int encodeType,
                                                 int resolution) {
  constexpr const char* kOperation = "CCapabilityApp::GetCurrentCompressInfo";
  const std::string query = xml::Lines(xml::kOneLine)
                                .Open("CurrentCompressInfo")
                                .Leaf("ChannelNumber", channel)
                                .Leaf("VideoEncodeType", encodeType)
                                .Leaf("VideoResolution", resolution)
                                .Finish();
  return request::Fetch(out, error, userId, request::Ability(4, query),
                        {.buffer = {.step = 8192, .limit = 81920},
                         .errors = request::kExtendedErrors,
                         .atLimit = {.debug = {"[kvd]failure to ", kOperation},
                                     .log = {"[KVD]failure to ", kOperation}}});
}

}  // namespace Orvane
