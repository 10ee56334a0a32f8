#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Elements.h"
#include "Orvane/records/wall/SubSystemFeature.h"

namespace Orvane {

/// Showing a background picture.
struct ORVANE_API BaseMapOfDSA : SubSystemFeature {
  using SubSystemFeature::SubSystemFeature;
};

/// Making a picture layer transparent.
struct ORVANE_API Transparency : SubSystemFeature {
  using SubSystemFeature::SubSystemFeature;
};

/// Decoding recordings.
struct ORVANE_API Playback : SubSystemFeature {
  using SubSystemFeature::SubSystemFeature;
};

/// Borrowing decoding resources.
struct ORVANE_API BorrowDecodeResource : SubSystemFeature {
  using SubSystemFeature::SubSystemFeature;
};

/// Seizing decoding resources.
struct ORVANE_API SeizeDecodeResource : SubSystemFeature {
  using SubSystemFeature::SubSystemFeature;
};

/// Sound on a video output.
struct ORVANE_API AudioOfDSA : SubSystemFeature {
  using SubSystemFeature::SubSystemFeature;
};

/// The picture layers of a decoder board.
struct ORVANE_API PictureLayer {
  explicit PictureLayer(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement pictureLayerNo;
  Transparency transparency;
};

/// A range of decoding channels, and how many of them can be used.
struct ORVANE_API DecodeChanSelectEntry {
  explicit DecodeChanSelectEntry(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement decodeChanRange;
  unsigned int validRangeChanNum = 0;
};

/// The channels that can decode one resolution.
struct ORVANE_API DecodeResourceEntry {
  explicit DecodeResourceEntry(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  unsigned int id = 0;
  std::string decodeResolution;
  unsigned int validDecodeChanNum = 0;
  std::vector<DecodeChanSelectEntry> decodeChanSelectEntry;
};

/// The decoding channels and signal processors of a decoder board.
struct ORVANE_API DecodeResource {
  explicit DecodeResource(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement decodeChanNo;
  unsigned int dspNum = 0;
  std::vector<DecodeResourceEntry> decodeResourceEntry;
};

/// One resolution of a video output.
struct ORVANE_API VoutResolutionEntry {
  explicit VoutResolutionEntry(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::string resolutionName;
  unsigned int index = 0;
};

/// How an output can be divided into windows, and the channels that it can show.
struct ORVANE_API VoutChanDisplayEntry {
  explicit VoutChanDisplayEntry(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::string voutName;
  unsigned int voutID = 0;
  OptElement<unsigned int> displayWindowMode;
  MinMaxElement relatedDecodeChan;
};

/// One video output.
struct ORVANE_API VoutResourceEntry {
  explicit VoutResourceEntry(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  unsigned int id = 0;
  std::string voutType;
  MinMaxElement voutNo;
  AudioOfDSA audio;
  std::vector<VoutResolutionEntry> voutResolutionEntry;
  std::vector<VoutChanDisplayEntry> voutChanDisplayEntry;
};

/// The video and audio outputs of a decoder board.
struct ORVANE_API VoutResource {
  explicit VoutResource(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  unsigned int videoOutNum = 0;
  unsigned int audioOutNum = 0;
  std::vector<VoutResourceEntry> voutResourceEntry;
};

/// How many display channels of some types can be used.
struct ORVANE_API VoutDisplayChanEntry {
  explicit VoutDisplayChanEntry(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> voutDisplayChanType;
  unsigned int validChanNum = 0;
};

/// The limits on the display channels of a decoder board.
struct ORVANE_API VoutDisplayConstraint {
  explicit VoutDisplayConstraint(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  unsigned int voutDisplayChanNum = 0;
  std::vector<VoutDisplayChanEntry> voutDisplayChanEntry;
};

/// A type of output, and the types that it can be spliced with.
struct ORVANE_API VoutSpliceEntry {
  explicit VoutSpliceEntry(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  unsigned int id = 0;
  std::string strVoutType;
  unsigned int decodeSubSystemSlotNo = 0;
  OptElement<std::string> spliceVoutType;
};

/// The outputs that can be spliced into one picture.
struct ORVANE_API VoutSplice {
  explicit VoutSplice(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::vector<VoutSpliceEntry> spliceVoutType;
};

/// The resources and features of a decoder board.
struct ORVANE_API DecodeSubSystemEntry {
  explicit DecodeSubSystemEntry(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  DecodeResource decodeResource;
  VoutResource voutResource;
  VoutDisplayConstraint voutDisplayConstraint;
  OptElement<std::string> uploadLogoMode;
  BaseMapOfDSA baseMap;
  PictureLayer pictureLayer;
  OptElement<int> decodeDelay;
  Playback playback;
  VoutSplice voutSplice;
  BorrowDecodeResource borrowDecodeResource;
  SeizeDecodeResource seizeDecodeResource;
};

/// What the decoder board in one slot of a video wall can do.
struct ORVANE_API DecodeSubSystemAbility {
  explicit DecodeSubSystemAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  /// An `item` that is not empty names the one element of the entry to ask for.
  static bool GetDecodeSubSystemAbility(DecodeSubSystemAbility& out, unsigned int& error,
                                        int userId, unsigned int slotNo,
                                        const std::string& item = "");

  bool present = false;
  unsigned int decodeSubSystemSlotNo = 0;
  DecodeSubSystemEntry decodeSubSystemEntry;
};

}  // namespace Orvane
