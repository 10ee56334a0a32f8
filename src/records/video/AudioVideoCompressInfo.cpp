#include "Orvane/records/video/AudioVideoCompressInfo.h"

#include <algorithm>
#include <cstdint>

#include "core/Request.h"
#include "core/XmlReader.h"
#include "core/XmlUnsigned.h"
#include "core/XmlWriter.h"
#include "records/video/ChannelNumbers.h"

namespace Orvane {
namespace {

void ReadSubStream(xmlNode* element, SubChannelEntry& out) {
  out = SubChannelEntry(element->children);
}

request::Call Query(const std::string& audio, const std::string& voiceTalk,
                    const std::string& video) {
  return request::Ability(8, xml::Lines(xml::kOneLine)
                                 .Open("AudioVideoCompressInfo")
                                 .LeafUnlessEmpty("AudioChannelNumber", audio)
                                 .LeafUnlessEmpty("VoiceTalkChannelNumber", voiceTalk)
                                 .LeafUnlessEmpty("VideoChannelNumber", video)
                                 .Finish());
}

/// Ten attempts, with buffers in proportion to the number of video channels asked for.
constexpr request::Options OptionsFor(std::uint64_t videoChannels) {
  constexpr const char* kOperation = "CCapabilityApp::GetAudioVideoCompressInfo";
  const std::uint64_t step = 65536 * std::max<std::uint64_t>(videoChannels, 1);
  return {.buffer = {.step = step, .limit = 10 * step},
          .atLimit = {.debug = {"[kvd]failure to ", kOperation},
                      .log = {"[KVD]failure to ", kOperation}}};
}

}  // namespace

void ChannelEntryOfAudio::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("ChannelNumber", channelNumber)
      .Read("MainAudioEncodeType", mainAudioEncodeType)
      .Read("SubAudioEncodeType", subAudioEncodeType)
      .Read("EventAudioEncodeType", eventAudioEncodeType)
      .Read("Stream3AudioEncodeType", stream3AudioEncodeType)
      .Read("AudioInType", audioInType)
      .Read("AudioInVolume", audioInVolume, xml::kFromChildren);
}

void Audio::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .EachIn("ChannelList", "ChannelEntry", channelList, xml::kSkipChildless)
      .Read("audioOutVolumeLevel", audioOutVolumeLevel);
}

void ChannelEntryOfVoiceTalk::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("ChannelNumber", channelNumber)
      .Read("VoiceTalkEncodeType", voiceTalkEncodeType)
      .Read("VoiceTalkInType", voiceTalkInType);
}

void VoiceTalk::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .EachIn("ChannelList", "ChannelEntry", channelList, xml::kSkipChildless);
}

void AudioCompressInfo::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("Audio", audio).Read("VoiceTalk", voiceTalk);
}

void VideoResolutionEntryOfAVCI::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("Index", index, xml::kAsUnsigned)
      .Read("Name", name)
      .Read("Resolution", resolution)
      .Split("VideoFrameRate", videoFrameRate)
      .Split("VideoFrameRateN", videoFrameRateN)
      .Read("VideoBitrate", videoBitrate);
}

void MainChannel::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("VideoEncodeType", videoEncodeType)
      .Read("VideoEncodeEfficiency", videoEncodeEfficiency)
      .Read("VideoCabac", videoCabac, xml::kTrueOrFalse)
      .EachIn("VideoResolutionList", "VideoResolutionEntry", videoResolutionList)
      .Read("IntervalBPFrame", intervalBPFrame)
      .Read("EFrame", eFrame)
      .Read("FormatType", formatType)
      .Read("PassiveTransFormatType", passiveTransFormatType)
      .Read("GBModeFormatType", gbModeFormatType)
      .Read("AutoMatchSupport", autoMatchSupport);
}

void SubChannelEntry::Parse(xmlNode* first) { xml::Siblings(first, present).Read("index", index); }

void ChannelEntryOfVCI::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("ChannelNumber", channelNumber)
      .Read("MainChannel", mainChannel)
      // Once the list element is found, the list counts by all it holds, also without children.
      .Visit("SubChannelList",
             [&](xmlNode* list) {
               xml::Siblings(list->children)
                   .Each("SubChannelEntry", subChannelList, ReadSubStream, xml::kSkipChildless);
               return !subChannelList.empty();
             })
      .Read("EventChannel", eventChannel)
      .Read("Stream3", stream3);
}

void VideoCompressInfo::Parse(xmlNode* first) {
  xml::Siblings(first, present).EachIn("ChannelList", "ChannelEntry", channelList);
}

void AudioVideoCompressInfo::Parse(const std::string& text) {
  xml::ReadDocument(text, "AudioVideoCompressInfo", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("AudioCompressInfo", audioCompressInfo)
        .Read("VideoCompressInfo", videoCompressInfo);
  });
}

bool AudioVideoCompressInfo::GetAudioVideoCompressInfo(AudioVideoCompressInfo& out,
                                                       unsigned int& error, int userId,
                                                       unsigned int audioChannel,
                                                       unsigned int voiceTalkChannel,
                                                       unsigned int videoChannel) {
  return request::Fetch(
      out, error, userId,
      Query(ToString(audioChannel), ToString(voiceTalkChannel), ToString(videoChannel)),
      OptionsFor(1).With(request::kExtendedErrors));
}

bool AudioVideoCompressInfo::GetAudioVideoCompressInfo(AudioVideoCompressInfo& out,
                                                       unsigned int& error, int userId,
                                                       const std::vector<int>& audioChannels,
                                                       const std::vector<int>& voiceTalkChannels,
                                                       const std::vector<int>& videoChannels) {
  return request::Fetch(
      out, error, userId,
      Query(JoinChannelNumbers(audioChannels), JoinChannelNumbers(voiceTalkChannels),
            JoinChannelNumbers(videoChannels)),
      OptionsFor(videoChannels.size()));
}

}  // namespace Orvane
