#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Elements.h"
#include "Orvane/core/OptionTypes.h"
#include "Orvane/records/wall/SubSystemFeature.h"

namespace Orvane {

/// Live view.
struct ORVANE_API PreviewOfCSA : SubSystemFeature {
  using SubSystemFeature::SubSystemFeature;
};

/// Storing recordings.
struct ORVANE_API Storage : SubSystemFeature {
  using SubSystemFeature::SubSystemFeature;
};

/// Fine-tuning the picture.
struct ORVANE_API FineTuning : SubSystemFeature {
  using SubSystemFeature::SubSystemFeature;
};

/// Configuring a code splitter.
struct ORVANE_API CodeSpitterConfig : SubSystemFeature {
  using SubSystemFeature::SubSystemFeature;
};

/// Upgrading the board remotely.
struct ORVANE_API RemoteUpgrade : SubSystemFeature {
  using SubSystemFeature::SubSystemFeature;
};

/// One resolution that an encoder board offers.
struct ORVANE_API VideoResolutionEntryOfCSA {
  explicit VideoResolutionEntryOfCSA(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  unsigned int index = 0;
  std::string name;
  int videoResolutionWidth = 0;
  int videoResolutionHeight = 0;
  int sampleRate = 0;
};

/// The resolutions of one stream of an encoder board.
struct ORVANE_API Stream {
  explicit Stream(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::vector<VideoResolutionEntryOfCSA> videoResolutionEntry;
};

/// The channels and streams of an encoder board.
struct ORVANE_API CodeSubSystemEntry {
  explicit CodeSubSystemEntry(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement codeChanNo;
  PreviewOfCSA preview;
  Storage storage;
  std::vector<RecordType::Type> recordType;
  unsigned int overlayStringNum = 0;
  unsigned int videoHideNum = 0;  ///< Privacy masks.
  MinMaxElement videoBitrate;
  Stream mainStream;
  Stream subStream;
  Stream eventStream;
};

/// What the encoder board in one slot of a video wall can do.
struct ORVANE_API CodeSubSystemAbility {
  explicit CodeSubSystemAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  /// An `item` that is not empty names the one element of the entry to ask for.
  static bool GetCodeSubSystemAbility(CodeSubSystemAbility& out, unsigned int& error, int userId,
                                      unsigned int slotNo, const std::string& item = "");

  bool present = false;
  unsigned int codeSubSystemSlotNo = 0;
  CodeSubSystemEntry codeSubSystemEntry;
  FineTuning fineTuning;
  CodeSpitterConfig codeSpitterConfig;
  RemoteUpgrade remoteUpgrade;
  MinMaxElement serialNo;
};

}  // namespace Orvane
