#pragma once

// A gateway to which child devices with their sensors are attached.

#include <string>
#include <vector>

#include "Orvane/core/Export.h"

namespace Orvane {

/// Whether a gateway manages child devices.
struct ORVANE_API ChildManageCap {
  explicit ChildManageCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  /// Fails with `kErrorNotSupported` when the gateway does not say.
  static bool GetChildManageCapability(ChildManageCap& out, unsigned int& error, int userId);

  bool present = false;
  bool isSupportChildmanage = false;
};

/// Whether a gateway has a child that can be pushed and pulled.
struct ORVANE_API PushPullControlCap {
  explicit PushPullControlCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  /// The request for one page of children.
  std::string Make() const;

  /// Looks among the first 100 children, and fails with `kErrorNotSupported` when none can.
  static bool GetPushPullControlCapability(PushPullControlCap& out, unsigned int& error,
                                           int userId);

  bool pushPullSupported = false;
  int pageCount = 0;
  int pageSize = 100;
  int pageIndex = 1;
  bool pushPullChildFound = false;
};

/// A gateway's children and their push/pull sensors. Only `childDevIDs` and `offline` have one
/// entry for each child.
struct ORVANE_API SensorDetailsInfoRes {
  explicit SensorDetailsInfoRes(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  /// The request for one page of children.
  std::string Make() const;

  std::vector<std::string> childDevIDs;
  std::vector<std::string> childDescriptions;
  std::vector<bool> offline;
  std::vector<int> pushPullStates;  ///< 0 for a sensor at 0 to 3, and 1 for one at 4 to 6.
  int pageCount = 0;
  int pageSize = 100;
  int pageIndex = 1;
};

/// A command to push or pull.
struct ORVANE_API PushPullControlParams {
  explicit PushPullControlParams(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  std::string Make() const;

  int pushPullControlParams = 0;
};

}  // namespace Orvane
