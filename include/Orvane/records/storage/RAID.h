#pragma once

#include <string>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// The levels to which an array of each level can be migrated.
struct ORVANE_API MigrateArrayType {
  explicit MigrateArrayType(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  RangeElement raid0;
  RangeElement raid1;
  RangeElement raid10;
  RangeElement raid1E;
  RangeElement raid5;
  RangeElement raid6;
  RangeElement raid50;
  RangeElement jbod;
  RangeElement raid60;
};

/// The operations and limits of the disk arrays of a device.
struct ORVANE_API RAID {
  explicit RAID(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool GetDeviceRAIDAbility(RAID& out, unsigned int& error, int userId);

  bool present = false;
  RangeElement raidType;
  RangeElement raidAutoRebuild;
  RangeElement adapterUpgrade;
  int maxPdCount = 0;  ///< Physical disks.
  int maxArrayCount = 0;
  int maxVdCount = 0;        ///< Virtual disks.
  int maxCreateVdCount = 0;  ///< Virtual disks created at once.
  RangeElement spareType;
  RangeElement raidMode;
  RangeElement rebuildArray;
  RangeElement migrateArray;
  MigrateArrayType migrateArrayType;
  RangeElement scanArray;
  RangeElement stopArray;
  RangeElement arrayInitType;
  RangeElement vdInitType;
  int minVdSize = 0;
};

}  // namespace Orvane
