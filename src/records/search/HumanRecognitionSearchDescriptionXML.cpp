#include "Orvane/records/search/HumanRecognitionSearchDescriptionXML.h"

#include "core/XmlWriter.h"
#include "records/face/RecognitionXml.h"
#include "records/search/RecognitionAttributes.h"

namespace Orvane {
namespace {

using recognition::kReadChannel;
using recognition::kReadChannels;
using recognition::kReadModel;
using recognition::ReadAnyRoot;
using xml::ChildWriter;

void ReadSpan(xmlNode* element, TimeSpanList& out) {
  xml::Markup(element, out.present).Read("startTime", out.startTime).Read("endTime", out.endTime);
}

void ReadInfo(xmlNode* element, HumanInfo& out) {
  recognition::ReadPerson(xml::Markup(element, out.present), out);
}

void ReadMode(xmlNode* element, HumanMode& out) {
  xml::Markup(element, out.present)
      .Read("HumanInfo", out.humanInfo, ReadInfo, xml::kPresentOnHit)
      .Read("ModeInfo", out.modeInfo, kReadModel, xml::kPresentOnHit);
}

void ReadModes(xmlNode* element, HumanModeList& out) {
  xml::Markup(element, out.present).Each("HumanMode", out.modes, ReadMode);
}

}  // namespace

void TimeSpanList::Parse(const std::string& text) { ReadAnyRoot(text, *this, ReadSpan); }

void TimeSpanList::CreateXmlNodeParser(CMarkupSTL& document) const {
  ChildWriter(document).Leaf("startTime", startTime).Leaf("endTime", endTime);
}

void HumanInfo::Parse(const std::string& text) { ReadAnyRoot(text, *this, ReadInfo); }

void HumanInfo::CreateXmlNodeParser(CMarkupSTL& document) const {
  ChildWriter(document)
      .Leaf("age_group", age_group)
      .Leaf("gender", gender)
      .Leaf("jacet_color", jacet_color)
      .Leaf("glass", glass)
      .Leaf("bag", bag)
      .Leaf("ride", ride);
}

void ModeInfo::Parse(const std::string& text) { ReadAnyRoot(text, *this, kReadModel); }

void ModeInfo::CreateXmlNodeParser(CMarkupSTL& document) const {
  ChildWriter(document).Leaf("similarity", similarity).Leaf("modeData", modeData);
}

void HumanMode::Parse(const std::string& text) { ReadAnyRoot(text, *this, ReadMode); }

void HumanMode::CreateXmlNodeParser(CMarkupSTL& document) const {
  ChildWriter(document).Nested("HumanInfo", humanInfo).Nested("ModeInfo", modeInfo);
}

void HumanModeList::Parse(const std::string& text) { ReadAnyRoot(text, *this, ReadModes); }

void HumanModeList::CreateXmlNodeParser(CMarkupSTL& document) const {
  ChildWriter(document).Each("HumanMode", modes);
}

void HumanChannel::Parse(const std::string& text) { ReadAnyRoot(text, *this, kReadChannel); }

void HumanChannelList::Parse(const std::string& text) { ReadAnyRoot(text, *this, kReadChannels); }

void HumanRecognitionSearchDescriptionXML::Parse(const std::string& text) {
  xml::ReadMarkup(text, xml::kAnyRoot, [&](xmlNode* root) {
    recognition::ReadPageWindow(xml::Markup(root, present), *this)
        .Read("timeSpanList", timeSpanList, ReadSpan, xml::kPresentOnHit)
        .Read("positive", positive)
        .Read("HumanModeList", humanModeList, ReadModes, xml::kPresentOnHit)
        .Read("eventType", eventType)
        .Read("ChannelList", channelList, kReadChannels, xml::kPresentOnHit)
        .Read("totalSearchResults", totalSearchResults);
  });
}

void HumanRecognitionSearchDescriptionXML::CreateXmlNodeParser(CMarkupSTL& document) const {
  ChildWriter(document)
      .Leaf("searchID", searchID)
      .Leaf("searchResultPosition", searchResultPosition)
      .Leaf("maxResults", maxResults)
      .Nested("timeSpanList", timeSpanList)
      .Leaf("positive", positive)
      .Nested("HumanModeList", humanModeList);
}

}  // namespace Orvane
