#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// A rectangle in a captured picture.
struct ORVANE_API HFPDRect {
  float height = 0;
  float width = 0;
  float y = 0;
  float x = 0;
};

/// The rectangle of a face in a captured picture.
struct ORVANE_API HFPDFaceRect {
  float height = 0;
  float width = 0;
  float y = 0;
  float x = 0;
};

/// The angles at which a face is turned; no reader fills them.
struct ORVANE_API HFPDFacePose {
  float pan = 0;
  float tilt = 0;
  float roll = 0;
};

/// The expression that a device recognised in a face.
struct ORVANE_API PFDFaceExpression {
  float confidence = 0;
  std::string value;
};

/// Whether a device recognised a beard.
struct ORVANE_API PFDBeard {
  float confidence = 0;
  std::string value;
};

/// One capture of a person who appeared frequently.
struct ORVANE_API HFPDTargets {
  int id = 0;
  std::string captureTime;
  std::string captureSite;
  std::string monitorId;
  std::string ageGroup;
  std::string gender;
  std::string glasses;
  std::string smile;
  std::string ethnic;
  std::string mask;
  std::string picUrl;
  std::string subpicUrl;
  HFPDRect reservedRect;
  HFPDFacePose reservedPose;
  HFPDFaceRect face_rect;
  float similarity = 0;
  std::string faceExpression;
  std::string beard;
};

/// One capture of a person who seldom appeared.
struct ORVANE_API LFPDTargets {
  int id = 0;
  std::string captureTime;
  std::string captureSite;
  std::string channel;
  std::string ageGroup;
  std::string gender;
  std::string glasses;
  std::string smile;
  std::string ethnic;
  std::string mask;
  std::string picUrl;
  std::string subpicUrl;
  HFPDRect reservedRect;
  HFPDFaceRect face_rect;
  HFPDFacePose reservedPose;
  HFPDRect rect;
  float similarity = 0;
  unsigned int range = 0;
  unsigned int value = 0;
  PFDFaceExpression faceExpression;
  PFDBeard beard;
};

/// The captures of a person who appeared frequently.
struct ORVANE_API HFPDSearchFaceResult {
  explicit HFPDSearchFaceResult(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  int progress = 0;
  std::vector<HFPDTargets> targets;
  JsonStatus jsonStatus;
};

/// The captures of a person who seldom appeared.
struct ORVANE_API LFPDSearchFaceResult {
  explicit LFPDSearchFaceResult(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  int progress = 0;
  std::vector<LFPDTargets> targets;
  JsonStatus jsonStatus;
};

/// A request for the captures of a person who seldom appeared.
struct ORVANE_API LFPDDetailDescription {
  explicit LFPDDetailDescription(const std::string& /*ignored*/ = "") {}
  /// The body for `request`, not for this record.
  std::string CreatJsonParser(const LFPDDetailDescription& request) const;

  std::string facelibDataIndex;
  std::string FDID;
  std::string PID;
};

}  // namespace Orvane
