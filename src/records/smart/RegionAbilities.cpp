#include "Orvane/records/smart/RegionAbilities.h"

#include "core/Request.h"
#include "core/XmlReader.h"
#include "records/smart/SmartOptions.h"

namespace Orvane {
namespace {

template <class Event>
void ReadEvent(const std::string& text, const char* rootName, const char* listName, Event& out,
               Where where) {
  const auto readRegions = [&](xmlNode* list) {
    out.regionList.Parse(list->children);
    if (const auto size = xml::AttributeText(list, "size")) out.size = StringTo<int>(*size);
    return true;
  };
  const auto read = [&](xmlNode* root) {
    xml::Siblings(root->children, out.present)
        .Read("id", out.id)
        .Read("enabled", out.enabled, xml::kAnyText | xml::kNeverClears)
        .Read("normalizedScreenSize", out.normalizedScreenSize)
        .Visit(listName, readRegions)
        .Read("mutexAbility", out.mutexAbility)
        .Read("isSupportMultiScene", out.isSupportMultiScene, xml::kTrueSets);
  };
  xml::ReadDocument(text, rootName, read, where);
}

}  // namespace

namespace detail {

void ScreenSizeCap::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("normalizedScreenWidth", normalizedScreenWidth)
      .Read("normalizedScreenHeight", normalizedScreenHeight);
}

void OutlinePointCap::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("positionX", positionX).Read("positionY", positionY);
}

template <class Point>
void OutlineCap<Point>::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("RegionCoordinates", point);
}

template <class Outline>
void PlainRegionCap<Outline>::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("id", id)
      .Read("sensitivityLevel", sensitivityLevel)
      .Read("RegionCoordinatesList", regionCoordinatesList);
}

template <class Outline>
void TimedRegionCap<Outline>::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("id", id)
      .Read("sensitivityLevel", sensitivityLevel)
      .Read("timeThreshold", timeThreshold)
      .Read("RegionCoordinatesList", regionCoordinatesList);
}

template <class Outline>
void CrowdRegionCap<Outline>::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("id", id)
      .Read("sensitivityLevel", sensitivityLevel)
      .Read("objectOccupation", objectOccupation)
      .Read("RegionCoordinatesList", regionCoordinatesList);
}

template <class Region>
void RegionListCap<Region>::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read(Region::kElement, region);
}

template struct OutlineCap<BaggageRegionCoordinates>;
template struct OutlineCap<RegionCoordinates>;
template struct OutlineCap<ExitingRegionCoordinates>;
template struct OutlineCap<GroupRegionCoordinates>;
template struct OutlineCap<LoiteringRegionCoordinates>;
template struct OutlineCap<ParkingRegionCoordinates>;
template struct OutlineCap<RapidRegionCoordinates>;
template struct OutlineCap<UnBaggageRegionCoordinates>;

template struct TimedRegionCap<BaggageRegionCoordinatesList>;
template struct PlainRegionCap<RegionCoordinatesList>;
template struct PlainRegionCap<ExitingRegionCoordinatesList>;
template struct CrowdRegionCap<GroupRegionCoordinatesList>;
template struct TimedRegionCap<LoiteringRegionCoordinatesList>;
template struct TimedRegionCap<ParkingRegionCoordinatesList>;
template struct TimedRegionCap<RapidRegionCoordinatesList>;
template struct TimedRegionCap<UnBaggageRegionCoordinatesList>;

template struct RegionListCap<RegionBaggageRegion>;
template struct RegionListCap<RegionEntranceRegion>;
template struct RegionListCap<RegionExitingRegion>;
template struct RegionListCap<RegionGroupRegion>;
template struct RegionListCap<RegionLoiteringRegion>;
template struct RegionListCap<RegionParkingRegion>;
template struct RegionListCap<RegionRapidRegion>;
template struct RegionListCap<RegionUnBaggageRegion>;

}  // namespace detail

void RegionBaggageCap::Parse(const std::string& text) {
  ReadEvent(text, "AttendedBaggage", "AttendedBaggageRegionList", *this, Where::current());
}

bool RegionBaggageCap::GetRegionBaggageAbility(RegionBaggageCap& out, unsigned int& error,
                                               int userId, unsigned int channel) {
  return request::FetchPresent(out, error, userId, request::StandardAbility(3565, channel),
                               SmartOptions("CCapabilityApp::GetRegionBaggageAbility"));
}

void RegionEntranceCap::Parse(const std::string& text) {
  ReadEvent(text, "RegionEntrance", "RegionEntranceRegionList", *this, Where::current());
}

bool RegionEntranceCap::GetRegionEntranceAbility(RegionEntranceCap& out, unsigned int& error,
                                                 int userId, unsigned int channel) {
  return request::FetchPresent(out, error, userId, request::StandardAbility(3502, channel),
                               SmartOptions("CCapabilityApp::GetRegionEntranceAbility"));
}

void RegionExitingCap::Parse(const std::string& text) {
  ReadEvent(text, "RegionExiting", "RegionExitingRegionList", *this, Where::current());
}

bool RegionExitingCap::GetRegionExitingAbility(RegionExitingCap& out, unsigned int& error,
                                               int userId, unsigned int channel) {
  return request::FetchPresent(out, error, userId, request::StandardAbility(3511, channel),
                               SmartOptions("CCapabilityApp::GetRegionExitingAbility"));
}

void RegionGroupCap::Parse(const std::string& text) {
  ReadEvent(text, "Group", "GroupRegionList", *this, Where::current());
}

bool RegionGroupCap::GetRegionGroupAbility(RegionGroupCap& out, unsigned int& error, int userId,
                                           unsigned int channel) {
  return request::FetchPresent(out, error, userId, request::StandardAbility(3529, channel),
                               SmartOptions("CCapabilityApp::GetRegionGroupAbility"));
}

void RegionLoiteringCap::Parse(const std::string& text) {
  ReadEvent(text, "Loitering", "LoiteringRegionList", *this, Where::current());
}

bool RegionLoiteringCap::GetRegionLoiteringAbility(RegionLoiteringCap& out, unsigned int& error,
                                                   int userId, unsigned int channel) {
  return request::FetchPresent(out, error, userId, request::StandardAbility(3520, channel),
                               SmartOptions("CCapabilityApp::GetRegionLoiteringAbility"));
}

void RegionParkingCap::Parse(const std::string& text) {
  ReadEvent(text, "Parking", "ParkingRegionList", *this, Where::current());
}

bool RegionParkingCap::GetRegionParkingAbility(RegionParkingCap& out, unsigned int& error,
                                               int userId, unsigned int channel) {
  return request::FetchPresent(out, error, userId, request::StandardAbility(3547, channel),
                               SmartOptions("CCapabilityApp::GetRegionParkingAbility"));
}

void RegionRapidCap::Parse(const std::string& text) {
  ReadEvent(text, "RapidMove", "RapidMoveRegionList", *this, Where::current());
}

bool RegionRapidCap::GetRegionRapidAbility(RegionRapidCap& out, unsigned int& error, int userId,
                                           unsigned int channel) {
  return request::FetchPresent(out, error, userId, request::StandardAbility(3538, channel),
                               SmartOptions("CCapabilityApp::GetRegionRapidAbility"));
}

void RegionUnBaggageCap::Parse(const std::string& text) {
  ReadEvent(text, "UnattendedBaggage", "UnattendedBaggageRegionList", *this, Where::current());
}

bool RegionUnBaggageCap::GetRegionUnBaggageAbility(RegionUnBaggageCap& out, unsigned int& error,
                                                   int userId, unsigned int channel) {
  return request::FetchPresent(out, error, userId, request::StandardAbility(3556, channel),
                               SmartOptions("CCapabilityApp::GetRegionUnBaggageAbility"));
}

}  // namespace Orvane
