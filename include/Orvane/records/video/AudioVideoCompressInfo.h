#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// The encodings of each stream of an audio channel, and its input.
struct ORVANE_API ChannelEntryOfAudio {
  explicit ChannelEntryOfAudio(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  unsigned int channelNumber = 0;
  RangeElement spareRange;  ///< Never read from a document.
  RangeElement mainAudioEncodeType;
  RangeElement subAudioEncodeType;
  RangeElement eventAudioEncodeType;
  RangeElement stream3AudioEncodeType;
  RangeElement audioInType;
  MinMaxElement audioInVolume;
};

/// A device's audio channels and its output volume.
struct ORVANE_API Audio {
  explicit Audio(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::vector<ChannelEntryOfAudio> channelList;
  MinMaxElement audioOutVolumeLevel;
};

/// The encodings and input types of a two-way audio channel.
struct ORVANE_API ChannelEntryOfVoiceTalk {
  explicit ChannelEntryOfVoiceTalk(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  unsigned int channelNumber = 0;
  RangeElement voiceTalkEncodeType;
  RangeElement voiceTalkInType;
};

/// A device's two-way audio channels.
struct ORVANE_API VoiceTalk {
  explicit VoiceTalk(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::vector<ChannelEntryOfVoiceTalk> channelList;
};

/// The sound that a device can encode.
struct ORVANE_API AudioCompressInfo {
  explicit AudioCompressInfo(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  Audio audio;
  VoiceTalk voiceTalk;
};

/// One resolution of a stream, with its frame rates and bit rates.
struct ORVANE_API VideoResolutionEntryOfAVCI {
  explicit VideoResolutionEntryOfAVCI(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  int index = -1;
  std::string name;
  std::string resolution;
  std::vector<int> videoFrameRate;
  std::vector<int> videoFrameRateN;
  MinMaxOrRangeElement videoBitrate;
};

/// What one video stream can encode: the main, event or third stream, or a sub stream.
struct ORVANE_API MainChannel {
  explicit MainChannel(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  RangeElement videoEncodeType;
  RangeElement videoEncodeEfficiency;
  bool videoCabac = false;
  std::vector<VideoResolutionEntryOfAVCI> videoResolutionList;
  RangeElement intervalBPFrame;
  unsigned int eFrame = 0;
  RangeElement formatType;
  RangeElement passiveTransFormatType;
  RangeElement gbModeFormatType;
  OptElement<int> autoMatchSupport;
};

/// What one sub stream can encode.
struct ORVANE_API SubChannelEntry : MainChannel {
  explicit SubChannelEntry(xmlNode* first = nullptr) : MainChannel(first) { Parse(first); }
  /// Reads only the index; `MainChannel::Parse` reads the rest, and the constructor both.
  void Parse(xmlNode* first);

  unsigned int index = 0;
};

/// The streams of a video channel.
struct ORVANE_API ChannelEntryOfVCI {
  explicit ChannelEntryOfVCI(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  unsigned int channelNumber = 0;
  MainChannel mainChannel;
  std::vector<SubChannelEntry> subChannelList;
  MainChannel eventChannel;
  MainChannel stream3;
};

/// The video that a device can encode.
struct ORVANE_API VideoCompressInfo {
  explicit VideoCompressInfo(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::vector<ChannelEntryOfVCI> channelList;
};

/// The sound and video that a device's channels can encode.
struct ORVANE_API AudioVideoCompressInfo {
  explicit AudioVideoCompressInfo(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool GetAudioVideoCompressInfo(AudioVideoCompressInfo& out, unsigned int& error,
                                        int userId, unsigned int audioChannel,
                                        unsigned int voiceTalkChannel, unsigned int videoChannel);
  /// For any number of channels of each kind. This form passes the SDK's errors 1000 and 1001 on.
  static bool GetAudioVideoCompressInfo(AudioVideoCompressInfo& out, unsigned int& error,
                                        int userId, const std::vector<int>& audioChannels,
                                        const std::vector<int>& voiceTalkChannels,
                                        const std::vector<int>& videoChannels);

  bool present = false;
  AudioCompressInfo audioCompressInfo;
  VideoCompressInfo videoCompressInfo;
};

}  // namespace Orvane
