#include "Orvane/records/video/AudioVideoCompressInfo.h"

#include <algorithm>
#include <cstdint>

#include "core/Request.h"
#include "core/XmlReader.h"
#include "core/XmlWriter.h"
#include "records/video/ChannelNumbers.h"

namespace Orvane {
namespace {

/// An index is unsigned in a document, so "4294967295" is -1 too.
void ReadIndex(xmlNode* element, int& index) { index = static_cast<int>(GetNodeUInt(element)); }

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
      .Read("ChannelNumber", ChannelNumber)
      .Read("MainAudioEncodeType", MainAudioEncodeType)
      .Read("SubAudioEncodeType", SubAudioEncodeType)
      .Read("EventAudioEncodeType", EventAudioEncodeType)
      .Read("Stream3AudioEncodeType", Stream3AudioEncodeType)
      .Read("AudioInType", AudioInType)
      .Read("AudioInVolume", AudioInVolume, xml::kFromChildren);
}

void Audio::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .EachIn("ChannelList", "ChannelEntry", ChannelList, xml::kSkipChildless)
      .Read("audioOutVolumeLevel", audioOutVolumeLevel);
}

void ChannelEntryOfVoiceTalk::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("ChannelNumber", ChannelNumber)
      .Read("VoiceTalkEncodeType", VoiceTalkEncodeType)
      .Read("VoiceTalkInType", VoiceTalkInType);
}

void VoiceTalk::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .EachIn("ChannelList", "ChannelEntry", ChannelList, xml::kSkipChildless);
}

void AudioCompressInfo::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("Audio", Audio).Read("VoiceTalk", VoiceTalk);
}

void VideoResolutionEntryOfAVCI::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("Index", Index, ReadIndex)
      .Read("Name", Name)
      .Read("Resolution", Resolution)
      .Split("VideoFrameRate", VideoFrameRate)
      .Split("VideoFrameRateN", VideoFrameRateN)
      .Read("VideoBitrate", VideoBitrate);
}

void MainChannel::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("VideoEncodeType", VideoEncodeType)
      .Read("VideoEncodeEfficiency", VideoEncodeEfficiency)
      .Read("VideoCabac", VideoCabac, xml::kTrueOrFalse)
      .EachIn("VideoResolutionList", "VideoResolutionEntry", VideoResolutionList)
      .Read("IntervalBPFrame", IntervalBPFrame)
      .Read("EFrame", EFrame)
      .Read("FormatType", FormatType)
      .Read("PassiveTransFormatType", PassiveTransFormatType)
      .Read("GBModeFormatType", GBModeFormatType)
      .Read("AutoMatchSupport", AutoMatchSupport);
}

void SubChannelEntry::Parse(xmlNode* first) { xml::Siblings(first, present).Read("index", index); }

void ChannelEntryOfVCI::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("ChannelNumber", ChannelNumber)
      .Read("MainChannel", MainChannel)
      .Inside("SubChannelList",
              [&](xml::Cursor list) {
                list.Each("SubChannelEntry", SubChannelList, ReadSubStream, xml::kSkipChildless);
              })
      .Read("EventChannel", EventChannel)
      .Read("Stream3", Stream3);
}

void VideoCompressInfo::Parse(xmlNode* first) {
  xml::Siblings(first, present).EachIn("ChannelList", "ChannelEntry", ChannelList);
}

void AudioVideoCompressInfo::Parse(const std::string& text) {
  xml::ReadDocument(text, "AudioVideoCompressInfo", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("AudioCompressInfo", AudioCompressInfo)
        .Read("VideoCompressInfo", VideoCompressInfo);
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
