#include "Orvane/records/search/ContentMgmtSearch.h"

#include "core/XmlReader.h"
#include "core/XmlWriter.h"

namespace Orvane {
namespace {

template <class T>
xmlNode* ListElement(const char* name, const char* itemName, const std::vector<T>& values) {
  xml::Tree list(name);
  for (const T& value : values) list.Leaf(itemName, value);
  return list.Release();
}

}  // namespace

xmlNode* TimeSpan::CreateXmlNodePtr() const {
  return xml::Tree("timeSpan").Leaf("startTime", startTime).Leaf("endTime", endTime).Release();
}

void TimeSpan::Parse(xmlNode* element) {
  xml::Children(element).Read("startTime", startTime).Read("endTime", endTime);
}

xmlNode* TrackID::CreateXmlNodePtr() const {
  return xml::Tree("trackID").Leaf("trackID", trackID).Release();
}

xmlNode* MetaData::CreateXmlNodePtr() const {
  return xml::Tree("metadataDescriptor").Leaf("slotNo", metadataDescriptor).Release();
}

xmlNode* ContentType::CreateXmlNodePtr() const {
  return xml::Tree("contentType").Leaf("slotNo", contentType).Release();
}

xmlNode* TrackIDList::CreateXmlNodePtr() const {
  return ListElement("trackIDList", "trackID", trackIDs);
}

xmlNode* SearchTimeSpanList::CreateXmlNodePtr() const {
  return xml::Tree("timeSpanList").Each(timeSpans).Release();
}

xmlNode* ContentTypeList::CreateXmlNodePtr() const {
  return ListElement("contentTypeList", "contentType", contentTypes);
}

xmlNode* MetaDataList::CreateXmlNodePtr() const {
  return ListElement("metadataList", "metadataDescriptor", metadataDescriptors);
}

xmlNode* LabelSearch::CreateXmlNodePtr() const {
  return xml::Tree("labelSearch")
      .Leaf("labelSearchType", labelSearchType)
      .Open("labelTypeList")
      .Open("labelTypes")
      .Leaf("labelType", labelType)
      .Release();
}

xmlNode* ScannerInfoSearch::CreateXmlNodePtr() const {
  return xml::Tree("scannerInfo")
      .Leaf("orderNo", orderNo)
      .Leaf("preScan", preScan)
      .Leaf("postScan", postScan)
      .Release();
}

xmlNode* CMSearchDescription::CreateXmlNodePtr() const {
  return xml::Tree("CMSearchDescription")
      .Leaf("searchID", searchID)
      .Adopt(trackIDList.CreateXmlNodePtr())
      .Adopt(timeSpanList.CreateXmlNodePtr())
      .Adopt(contentTypeList.CreateXmlNodePtr())
      .Adopt(labelSearch.CreateXmlNodePtr())
      .Adopt(scannerInfo.CreateXmlNodePtr())
      .Leaf("maxResults", maxResults)
      .Leaf("searchResultPosition", searchResultPosition)
      .Adopt(metadataList.CreateXmlNodePtr())
      .Release();
}

void MediaSegmentDescriptor::Parse(xmlNode* element) {
  xml::Children(element)
      .Read("contentType", contentType)
      .Read("codecType", codecType)
      .Read("playbackURI", playbackURI);
}

void MetaDataMatches::Parse(xmlNode* element) {
  xml::Children(element).Read("metadataDescriptor", metadataDescriptor);
}

void VegetationSpectrumDetection::Parse(xmlNode* element) {
  xml::Children(element)
      .Read("vegetationIndex", vegetationIndex)
      .Read("vegetationIndexInitData", vegetationIndexInitData)
      .Read("reflectivityType", reflectivityType)
      .Read("isVisibleImage", isVisibleImage)
      .Read("sceneID", sceneID);
}

void SearchMatchItem::Parse(xmlNode* element) {
  xml::Children(element)
      .Read("sourceID", sourceID)
      .Read("trackID", trackID)
      .Read("timeSpan", timeSpan)
      .Read("mediaSegmentDescriptor", mediaSegmentDescriptor)
      .Read("metadataMatches", metadataMatches)
      .Read("misinfoState", misinfoState)
      .Read("vegetationSpectrumDetection", vegetationSpectrumDetection);
}

void MatchList::Parse(xmlNode* element) { xml::Children(element).Each("searchMatchItem", items); }

void ContentMgmtSearchResult::Parse(xmlNode* element) {
  xml::Children(element)
      .Read("searchID", searchID)
      .Read("responseStatus", responseStatus)
      .Read("responseStatusStrg", responseStatusStrg)
      .Read("totalMatches", totalMatches)
      .Read("numOfMatches", numOfMatches)
      .Read("matchList", matchList);
}

}  // namespace Orvane
