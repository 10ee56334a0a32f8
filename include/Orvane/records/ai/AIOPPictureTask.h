#pragma once

// The analysis of still pictures: a picture is uploaded, and a task is run on its address.

#include <string>
#include <vector>

#include "Orvane/core/Status.h"
#include "Orvane/records/ai/AlarmRegionPoint.h"

namespace Orvane {

/// A rectangle within a picture.
struct ORVANE_API PictureRect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

/// The largest picture that a device analyses.
struct ORVANE_API AIOPPicTaskInfoCap {
  explicit AIOPPicTaskInfoCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  long long highResolutionPicSize = 0;
  long long maxSize = 0;
  int width = 0;
  int height = 0;
};

/// The upload of a picture, and the address that the device gives it.
struct ORVANE_API AIOPPic2Device {
  explicit AIOPPic2Device(const std::string& /*ignored*/ = "") {}
  /// The body for `upload`, not for this record.
  std::string CreatJsonParser(const AIOPPic2Device& upload) const;
  void Parse(const std::string& text);

  std::string storageType;
  std::string URL;
  JsonStatus jsonStatus;
};

/// A task that runs algorithms on uploaded pictures. Its builders write `task`, not this record.
struct ORVANE_API AIOPPictureTask {
  explicit AIOPPictureTask(const std::string& /*ignored*/ = "") {}
  /// The body that creates a task that recognises text.
  std::string CreatOCRJsonParser(const AIOPPictureTask& task) const;
  /// The body that creates a plain task.
  std::string CreatJsonParser(const AIOPPictureTask& task) const;
  /// The body that creates a task that detects targets anywhere in the picture.
  std::string CreatDetectJsonParser(const AIOPPictureTask& task) const;
  std::string CreatDeleteTaskJsonParser(const AIOPPictureTask& task) const;
  /// Takes `taskID` from the reply to a task's creation.
  void Parse(const std::string& text);

  std::vector<std::string> algorithmIDs;
  std::string taskID;
  std::vector<std::string> urls;
  std::vector<AlarmRegionPoint> regionPoints;
  std::vector<std::string> modelIds;
  bool reservedFlag = false;
  std::string reservedText;
  JsonStatus jsonStatus;
};

}  // namespace Orvane
