#pragma once

#include <string>

#include "Orvane/core/Status.h"

namespace Orvane {

/// The status that each reply about a vehicle task holds, both as a whole and member by member.
struct ORVANE_API VehicleTaskReply {
  JsonStatus jsonStatus;
  std::string requestURL;
  int statusCode = 0;
  std::string statusString;
  std::string subStatusCode;
  int errorCode = 1;  ///< Unlike the one in `jsonStatus`, stays 1 when a reply has none.
  std::string errorMsg;
};

/// The vehicle analysis task that a device started.
struct ORVANE_API PostVehicleTask : VehicleTaskReply {
  explicit PostVehicleTask(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::string taskID;
};

/// How far a vehicle analysis task has come.
struct ORVANE_API GetVehicleTaskProgress : VehicleTaskReply {
  explicit GetVehicleTaskProgress(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  int progress = 0;
  std::string URL;
};

/// A request that names a vehicle analysis task.
struct ORVANE_API VehicleTaskID {
  explicit VehicleTaskID(const std::string& /*ignored*/ = "") {}
  /// The body for `task`, not for this record.
  std::string CreatJsonParser(const VehicleTaskID& task) const;

  std::string taskID;
};

}  // namespace Orvane
