#pragma once

#include <string>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// The ways in which a channel can count people.
struct ORVANE_API PDC {
  explicit PDC(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> PDCType;
};

/// Whether heat maps can be switched on and off.
struct ORVANE_API HeatMapDetection {
  explicit HeatMapDetection(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> enable;
};

/// The reports that a channel can make of the faces it has captured.
struct ORVANE_API FaceCaptureStatistics {
  explicit FaceCaptureStatistics(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  bool isSupportStartTime = false;
  OptElement<std::string> reportType;
  OptElement<std::string> statType;
};

/// The kinds of behaviour that a channel can detect.
struct ORVANE_API EventType {
  explicit EventType(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  bool TraversePlane = false;
  bool EnterArea = false;
  bool ExitArea = false;
  bool Intrusion = false;
  bool FakeCard = false;
};

/// A channel's behaviour analysis.
struct ORVANE_API Behavior {
  explicit Behavior(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  EventType eventType;
};

/// Whether a channel takes snapshots of faces, and the kinds of face that it tells apart.
struct ORVANE_API FaceCap {
  explicit FaceCap(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  bool FaceSnap = false;
  bool abnormalFace = false;
  bool normalFace = false;
  bool multiFace = false;
  bool sunglassesFace = false;
  bool callFace = false;
};

/// The video content analysis that a channel offers.
struct ORVANE_API VcaAbility {
  explicit VcaAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  /// Reads `face`, which the constructor and `Parse` leave alone.
  void ParseFace(const std::string& text);

  /// Reads all parts. A negative channel asks about no channel in particular.
  static bool GetVcaAbility(VcaAbility& out, unsigned int& error, int userId, int channel);

  bool present = false;
  PDC pdc;
  HeatMapDetection heatMapDetection;
  FaceCaptureStatistics faceCaptureStatistics;
  Behavior behavior;
  FaceCap face;
};

}  // namespace Orvane
