#include "Orvane/records/face/FCRecognitionSearchDescriptionXML.h"

#include "core/XmlWriter.h"
#include "records/face/RecognitionXml.h"

namespace Orvane {
namespace {

using recognition::kReadChannel;
using recognition::kReadChannels;
using recognition::kReadModel;
using recognition::ReadAnyRoot;
using xml::ChildWriter;

void ReadMode(xmlNode* element, FCMode& out) {
  xml::Markup(element, out.present).Read("ModeInfo", out.modeInfo, kReadModel, xml::kPresentOnHit);
}

void ReadModes(xmlNode* element, FCModeList& out) {
  xml::Markup(element, out.present).Each("FaceMode", out.modes, ReadMode);
}

void ReadPicture(xmlNode* element, PictureInfo& out) {
  xml::Markup(element, out.present).Read("FDID", out.fdid).Read("PID", out.pid);
}

void ReadPictures(xmlNode* element, PictureInfoList& out) {
  xml::Markup(element, out.present).Each("PictureInfo", out.pictures, ReadPicture);
}

}  // namespace

void FCModeInfo::Parse(const std::string& text) { ReadAnyRoot(text, *this, kReadModel); }

void FCModeInfo::CreateXmlNodeParser(CMarkupSTL& document) const {
  ChildWriter(document).Leaf("similarity", similarity).Leaf("modeData", modeData);
}

void FCMode::Parse(const std::string& text) { ReadAnyRoot(text, *this, ReadMode); }

void FCMode::CreateXmlNodeParser(CMarkupSTL& document) const {
  ChildWriter(document).Nested("ModeInfo", modeInfo);
}

void FCModeList::Parse(const std::string& text) { ReadAnyRoot(text, *this, ReadModes); }

void FCModeList::CreateXmlNodeParser(CMarkupSTL& document) const {
  ChildWriter(document).Each("FCMode", modes);
}

void PictureInfo::Parse(const std::string& text) { ReadAnyRoot(text, *this, ReadPicture); }

void PictureInfoList::Parse(const std::string& text) { ReadAnyRoot(text, *this, ReadPictures); }

void Channel::Parse(const std::string& text) { ReadAnyRoot(text, *this, kReadChannel); }

void ChannelList::Parse(const std::string& text) { ReadAnyRoot(text, *this, kReadChannels); }

void FCRecognitionSearchDescriptionXML::Parse(const std::string& text) {
  xml::ReadMarkup(text, xml::kAnyRoot, [&](xmlNode* root) {
    recognition::ReadPageWindow(xml::Markup(root, present), *this)
        .Read("snapStartTime", snapStartTime)
        .Read("snapEndTime", snapEndTime)
        .Read("faceMatchInfoEnable", faceMatchInfoEnable)
        .Read("monitorName", monitorName)
        .Read("similarity", similarity)
        .Read("eventType", eventType)
        .Read("FaceModeList", faceModeList, ReadModes, xml::kPresentOnHit)
        .Read("PictureInfoList", pictureInfoList, ReadPictures, xml::kPresentOnHit)
        .Read("ChannelList", channelList, kReadChannels, xml::kPresentOnHit)
        .Read("totalSearchResults", totalSearchResults);
  });
}

void FCRecognitionSearchDescriptionXML::CreateXmlNodeParser(CMarkupSTL& document) const {
  ChildWriter(document)
      .Leaf("searchID", searchID)
      .Leaf("searchResultPosition", searchResultPosition)
      .Leaf("maxResults", maxResults)
      .Leaf("snapStartTime", snapStartTime)
      .Leaf("snapEndTime", snapEndTime)
      .Leaf("faceMatchInfoEnable", faceMatchInfoEnable)
      .Leaf("monitorName", monitorName)
      .Leaf("similarity", similarity)
      .Leaf("eventType", eventType)
      .Nested("FCModeList", faceModeList);
}

}  // namespace Orvane
