#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// A task that compares the faces of the capture library with one another.
struct ORVANE_API HFPDCollisionDescription {
  explicit HFPDCollisionDescription(const std::string& /*ignored*/ = "") {}
  /// The body for `description`, not for this record.
  std::string CreatJsonParser(const HFPDCollisionDescription& description) const;

  std::string startTime;
  std::string endTime;
  int captureTimeInterval = 0;
  int similarity = 0;  ///< On the device's own scale.
  int occurrences = 0;
};

/// The collision task that a device created.
struct ORVANE_API HFPDCollisionTaskInfo {
  explicit HFPDCollisionTaskInfo(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::string id;
  JsonStatus jsonStatus;
};

/// A collision task with its parameters.
struct ORVANE_API HFPDCollisionTask {
  std::string id;
  HFPDCollisionDescription DetailedInformation;
};

/// The collision tasks of a device.
struct ORVANE_API HFPDCaptureLibCollisionTask {
  explicit HFPDCaptureLibCollisionTask(const std::string& text = "") { Parse(text); }
  /// Any text that is JSON replaces the list.
  void Parse(const std::string& text);

  std::vector<HFPDCollisionTask> CaptureLibCollisionTask;
  JsonStatus jsonStatus;
};

}  // namespace Orvane
