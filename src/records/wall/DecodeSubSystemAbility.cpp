#include "Orvane/records/wall/DecodeSubSystemAbility.h"

#include "core/XmlReader.h"
#include "records/wall/SubSystemRequest.h"

namespace Orvane {

void PictureLayer::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("pictureLayerNo", pictureLayerNo)
      .Read("Transparency", transparency);
}

void DecodeChanSelectEntry::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("decodeChanRange", decodeChanRange)
      .Read("validRangeChanNum", validRangeChanNum);
}

void DecodeResourceEntry::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("id", id)
      .Read("decodeResolution", decodeResolution)
      .Read("validDecodeChanNum", validDecodeChanNum)
      .Each("DecodeChanSelectEntry", decodeChanSelectEntry, xml::kSkipChildless);
}

void DecodeResource::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("decodeChanNo", decodeChanNo)
      .Read("dspNum", dspNum)
      .Each("DecodeResourceEntry", decodeResourceEntry, xml::kSkipChildless);
}

void VoutResolutionEntry::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("resolutionName", resolutionName).Read("index", index);
}

void VoutChanDisplayEntry::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("voutName", voutName)
      .Read("voutID", voutID)
      .Read("displayWindowMode", displayWindowMode)
      .Read("relatedDecodeChan", relatedDecodeChan);
}

void VoutResourceEntry::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("id", id)
      .Read("voutType", voutType)
      .Read("voutNo", voutNo)
      .Read("Audio", audio)
      .Each("VoutResolutionEntry", voutResolutionEntry, xml::kSkipChildless)
      .Each("VoutChanDisplayEntry", voutChanDisplayEntry, xml::kSkipChildless);
}

void VoutResource::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("videoOutNum", videoOutNum)
      .Read("audioOutNum", audioOutNum)
      .Each("VoutResourceEntry", voutResourceEntry, xml::kSkipChildless);
}

void VoutDisplayChanEntry::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("voutDisplayChanType", voutDisplayChanType)
      .Read("validChanNum", validChanNum);
}

void VoutDisplayConstraint::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("voutDisplayChanNum", voutDisplayChanNum)
      .Each("voutDisplayChanEntry", voutDisplayChanEntry, xml::kSkipChildless);
}

void VoutSpliceEntry::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("id", id)
      .Read("strVoutType", strVoutType)
      .Read("decodeSubSystemSlotNo", decodeSubSystemSlotNo)
      .Read("spliceVoutType", spliceVoutType);
}

void VoutSplice::Parse(xmlNode* first) {
  xml::Siblings(first, present).Each("spliceVoutType", spliceVoutType, xml::kSkipChildless);
}

void DecodeSubSystemEntry::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("DecodeResource", decodeResource)
      .Read("VoutResource", voutResource)
      .Read("VoutDisplayConstraint", voutDisplayConstraint)
      .Read("uploadLogoMode", uploadLogoMode)
      .Read("BaseMap", baseMap)
      .Read("pictureLayer", pictureLayer)
      .Read("decodeDelay", decodeDelay)
      .Read("Playback", playback)
      .Read("VoutSplice", voutSplice)
      .Read("borrowDecodeResource", borrowDecodeResource)
      .Read("SeizeDecodeResource", seizeDecodeResource);
}

void DecodeSubSystemAbility::Parse(const std::string& text) {
  xml::ReadDocument(text, "VideoPlatformAbility", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("decodeSubSystemSlotNo", decodeSubSystemSlotNo)
        .Read("DecodeSubSystemEntry", decodeSubSystemEntry);
  });
}

bool DecodeSubSystemAbility::GetDecodeSubSystemAbility(DecodeSubSystemAbility& out,
                                                       unsigned int& error, int userId,
                                                       unsigned int slotNo,
                                                       const std::string& item) {
  constexpr request::Message kTooLarge{"[KVD]failure to ",
                                       "CCapabilityApp::GetDecodeSubSystemAbility"};
  return request::Fetch(
      out, error, userId,
      SubSystemRequest("decodeSubSystemSlotNo", slotNo, "DecodeSubSystemEntry", item),
      {.buffer = {.step = 16384, .limit = 163840},
       .errors = request::kExtendedErrors,
       .atLimit = {.debug = kTooLarge, .log = kTooLarge}});
}

}  // namespace Orvane
