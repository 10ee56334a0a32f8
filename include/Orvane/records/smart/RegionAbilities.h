#pragma once

// The capabilities of the eight events that are detected in regions of the picture. Each fetcher
// fails with `kErrorNotSupported` when the reply describes nothing.

#include <string>

#include "Orvane/records/smart/RegionEventCap.h"

namespace Orvane {

// Attended baggage --------------------------------------------------------------------------------

struct ORVANE_API BaggageNormalizedScreenSize : detail::ScreenSizeCap {
  using ScreenSizeCap::ScreenSizeCap;
};
struct ORVANE_API BaggageRegionCoordinates : detail::OutlinePointCap {
  using OutlinePointCap::OutlinePointCap;
};
struct ORVANE_API BaggageRegionCoordinatesList : detail::OutlineCap<BaggageRegionCoordinates> {
  using OutlineCap::OutlineCap;
};
struct ORVANE_API RegionBaggageRegion : detail::TimedRegionCap<BaggageRegionCoordinatesList> {
  using TimedRegionCap::TimedRegionCap;
  static constexpr const char* kElement = "AttendedBaggageRegion";
};
struct ORVANE_API RegionBaggageRegionList : detail::RegionListCap<RegionBaggageRegion> {
  using RegionListCap::RegionListCap;
};

/// How the detection of attended baggage can be configured.
struct ORVANE_API RegionBaggageCap
    : detail::RegionEventCap<BaggageNormalizedScreenSize, RegionBaggageRegionList> {
  explicit RegionBaggageCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool GetRegionBaggageAbility(RegionBaggageCap& out, unsigned int& error, int userId,
                                      unsigned int channel);
};

// Region entrance ---------------------------------------------------------------------------------

struct ORVANE_API NormalizedScreenSize : detail::ScreenSizeCap {
  using ScreenSizeCap::ScreenSizeCap;
};
struct ORVANE_API RegionCoordinates : detail::OutlinePointCap {
  using OutlinePointCap::OutlinePointCap;
};
struct ORVANE_API RegionCoordinatesList : detail::OutlineCap<RegionCoordinates> {
  using OutlineCap::OutlineCap;
};
struct ORVANE_API RegionEntranceRegion : detail::PlainRegionCap<RegionCoordinatesList> {
  using PlainRegionCap::PlainRegionCap;
  static constexpr const char* kElement = "RegionEntranceRegion";
};
struct ORVANE_API RegionEntranceRegionList : detail::RegionListCap<RegionEntranceRegion> {
  using RegionListCap::RegionListCap;
};

/// How the detection of region entrance can be configured.
struct ORVANE_API RegionEntranceCap
    : detail::RegionEventCap<NormalizedScreenSize, RegionEntranceRegionList> {
  explicit RegionEntranceCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool GetRegionEntranceAbility(RegionEntranceCap& out, unsigned int& error, int userId,
                                       unsigned int channel);
};

// Region exiting ----------------------------------------------------------------------------------

struct ORVANE_API ExitingNormalizedScreenSize : detail::ScreenSizeCap {
  using ScreenSizeCap::ScreenSizeCap;
};
struct ORVANE_API ExitingRegionCoordinates : detail::OutlinePointCap {
  using OutlinePointCap::OutlinePointCap;
};
struct ORVANE_API ExitingRegionCoordinatesList : detail::OutlineCap<ExitingRegionCoordinates> {
  using OutlineCap::OutlineCap;
};
struct ORVANE_API RegionExitingRegion : detail::PlainRegionCap<ExitingRegionCoordinatesList> {
  using PlainRegionCap::PlainRegionCap;
  static constexpr const char* kElement = "RegionExitingRegion";
};
struct ORVANE_API RegionExitingRegionList : detail::RegionListCap<RegionExitingRegion> {
  using RegionListCap::RegionListCap;
};

/// How the detection of region exiting can be configured.
struct ORVANE_API RegionExitingCap
    : detail::RegionEventCap<ExitingNormalizedScreenSize, RegionExitingRegionList> {
  explicit RegionExitingCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool GetRegionExitingAbility(RegionExitingCap& out, unsigned int& error, int userId,
                                      unsigned int channel);
};

// People gathering --------------------------------------------------------------------------------

struct ORVANE_API GroupNormalizedScreenSize : detail::ScreenSizeCap {
  using ScreenSizeCap::ScreenSizeCap;
};
struct ORVANE_API GroupRegionCoordinates : detail::OutlinePointCap {
  using OutlinePointCap::OutlinePointCap;
};
struct ORVANE_API GroupRegionCoordinatesList : detail::OutlineCap<GroupRegionCoordinates> {
  using OutlineCap::OutlineCap;
};
struct ORVANE_API RegionGroupRegion : detail::CrowdRegionCap<GroupRegionCoordinatesList> {
  using CrowdRegionCap::CrowdRegionCap;
  static constexpr const char* kElement = "GroupRegion";
};
struct ORVANE_API RegionGroupRegionList : detail::RegionListCap<RegionGroupRegion> {
  using RegionListCap::RegionListCap;
};

/// How the detection of people gathering can be configured.
struct ORVANE_API RegionGroupCap
    : detail::RegionEventCap<GroupNormalizedScreenSize, RegionGroupRegionList> {
  explicit RegionGroupCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool GetRegionGroupAbility(RegionGroupCap& out, unsigned int& error, int userId,
                                    unsigned int channel);
};

// Loitering ---------------------------------------------------------------------------------------

struct ORVANE_API LoiteringNormalizedScreenSize : detail::ScreenSizeCap {
  using ScreenSizeCap::ScreenSizeCap;
};
struct ORVANE_API LoiteringRegionCoordinates : detail::OutlinePointCap {
  using OutlinePointCap::OutlinePointCap;
};
struct ORVANE_API LoiteringRegionCoordinatesList : detail::OutlineCap<LoiteringRegionCoordinates> {
  using OutlineCap::OutlineCap;
};
struct ORVANE_API RegionLoiteringRegion : detail::TimedRegionCap<LoiteringRegionCoordinatesList> {
  using TimedRegionCap::TimedRegionCap;
  static constexpr const char* kElement = "LoiteringRegion";
};
struct ORVANE_API RegionLoiteringRegionList : detail::RegionListCap<RegionLoiteringRegion> {
  using RegionListCap::RegionListCap;
};

/// How the detection of loitering can be configured.
struct ORVANE_API RegionLoiteringCap
    : detail::RegionEventCap<LoiteringNormalizedScreenSize, RegionLoiteringRegionList> {
  explicit RegionLoiteringCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool GetRegionLoiteringAbility(RegionLoiteringCap& out, unsigned int& error, int userId,
                                        unsigned int channel);
};

// Parking -----------------------------------------------------------------------------------------

struct ORVANE_API ParkingNormalizedScreenSize : detail::ScreenSizeCap {
  using ScreenSizeCap::ScreenSizeCap;
};
struct ORVANE_API ParkingRegionCoordinates : detail::OutlinePointCap {
  using OutlinePointCap::OutlinePointCap;
};
struct ORVANE_API ParkingRegionCoordinatesList : detail::OutlineCap<ParkingRegionCoordinates> {
  using OutlineCap::OutlineCap;
};
struct ORVANE_API RegionParkingRegion : detail::TimedRegionCap<ParkingRegionCoordinatesList> {
  using TimedRegionCap::TimedRegionCap;
  static constexpr const char* kElement = "ParkingRegion";
};
struct ORVANE_API RegionParkingRegionList : detail::RegionListCap<RegionParkingRegion> {
  using RegionListCap::RegionListCap;
};

/// How the detection of parking can be configured.
struct ORVANE_API RegionParkingCap
    : detail::RegionEventCap<ParkingNormalizedScreenSize, RegionParkingRegionList> {
  explicit RegionParkingCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool GetRegionParkingAbility(RegionParkingCap& out, unsigned int& error, int userId,
                                      unsigned int channel);
};

// Rapid movement ----------------------------------------------------------------------------------

struct ORVANE_API RapidNormalizedScreenSize : detail::ScreenSizeCap {
  using ScreenSizeCap::ScreenSizeCap;
};
struct ORVANE_API RapidRegionCoordinates : detail::OutlinePointCap {
  using OutlinePointCap::OutlinePointCap;
};
struct ORVANE_API RapidRegionCoordinatesList : detail::OutlineCap<RapidRegionCoordinates> {
  using OutlineCap::OutlineCap;
};
struct ORVANE_API RegionRapidRegion : detail::TimedRegionCap<RapidRegionCoordinatesList> {
  using TimedRegionCap::TimedRegionCap;
  static constexpr const char* kElement = "RapidMoveRegion";
};
struct ORVANE_API RegionRapidRegionList : detail::RegionListCap<RegionRapidRegion> {
  using RegionListCap::RegionListCap;
};

/// How the detection of rapid movement can be configured.
struct ORVANE_API RegionRapidCap
    : detail::RegionEventCap<RapidNormalizedScreenSize, RegionRapidRegionList> {
  explicit RegionRapidCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool GetRegionRapidAbility(RegionRapidCap& out, unsigned int& error, int userId,
                                    unsigned int channel);
};

// Unattended baggage ------------------------------------------------------------------------------

struct ORVANE_API UnBaggageNormalizedScreenSize : detail::ScreenSizeCap {
  using ScreenSizeCap::ScreenSizeCap;
};
struct ORVANE_API UnBaggageRegionCoordinates : detail::OutlinePointCap {
  using OutlinePointCap::OutlinePointCap;
};
struct ORVANE_API UnBaggageRegionCoordinatesList : detail::OutlineCap<UnBaggageRegionCoordinates> {
  using OutlineCap::OutlineCap;
};
struct ORVANE_API RegionUnBaggageRegion : detail::TimedRegionCap<UnBaggageRegionCoordinatesList> {
  using TimedRegionCap::TimedRegionCap;
  static constexpr const char* kElement = "UnattendedBaggageRegion";
};
struct ORVANE_API RegionUnBaggageRegionList : detail::RegionListCap<RegionUnBaggageRegion> {
  using RegionListCap::RegionListCap;
};

/// How the detection of unattended baggage can be configured.
struct ORVANE_API RegionUnBaggageCap
    : detail::RegionEventCap<UnBaggageNormalizedScreenSize, RegionUnBaggageRegionList> {
  explicit RegionUnBaggageCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool GetRegionUnBaggageAbility(RegionUnBaggageCap& out, unsigned int& error, int userId,
                                        unsigned int channel);
};

}  // namespace Orvane
