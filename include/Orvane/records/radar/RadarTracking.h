#pragma once

// How a radar steers linked cameras onto its targets.

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// Whether a radar can be made to track a chosen target.
struct ORVANE_API ForceTrackAbility {
  explicit ForceTrackAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  /// Never sent, so the body is empty.
  std::string Make() const { return {}; }

  bool enable = false;
  JsonStatus status;
};

/// For how long a chosen target is tracked.
struct ORVANE_API ForceTrackCfg {
  explicit ForceTrackCfg(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  std::string Make() const;

  int time = 0;
  bool enable = false;  ///< Never sent.
  JsonStatus status;
};

/// A command to track one target.
struct ORVANE_API ForceTrackCtrl {
  explicit ForceTrackCtrl(const std::string& text = "") { Parse(text); }
  /// Reads only the status.
  void Parse(const std::string& text) { status.Parse(text); }
  std::string Make() const;

  int targetID = 0;
  JsonStatus status;
};

/// Whether a radar supports master-slave tracking.
struct ORVANE_API RaderTrackingAbility {
  explicit RaderTrackingAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  /// Never sent, so the body is a JSON null.
  std::string Make() const { return "null\n"; }

  bool enable = false;  ///< True when the key holds anything but null, even false.
  JsonStatus status;
};

/// Whether master-slave tracking is on.
struct ORVANE_API RaderTrackingCfg {
  explicit RaderTrackingCfg(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  std::string Make() const;

  bool enable = false;
  JsonStatus status;
};

/// A command to show one position of the radar's field.
struct ORVANE_API radarFieldPreviewctrlCfg {
  explicit radarFieldPreviewctrlCfg(const std::string& /*ignored*/ = "") {}
  std::string Make() const;

  float positionX = 0;
  float positionY = 0;
  JsonStatus status;  ///< Never filled.
};

/// A linked camera and where it stands.
struct ORVANE_API RelatedIPCEntry {
  std::string ip;
  int channelID = 0;
  float angle = 0;
  float distance = 0;
};

/// The cameras that are linked to a radar.
struct ORVANE_API RelatedIPCInfo {
  explicit RelatedIPCInfo(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  /// Never sent, so the body is empty.
  std::string Make() const { return {}; }

  std::vector<RelatedIPCEntry> RelatedIPCInfoList;
  JsonStatus status;
};

/// The kinds of linkage. Each counts as supported when its key holds anything but null or an
/// empty object or array, even false.
struct ORVANE_API struVideoLinkageAbility {
  bool presetEnabled = true;
  bool ZoneAssistLinkage = true;
};

/// The kinds of linkage that a radar supports; all of them until a document says otherwise.
struct ORVANE_API VideoLinkageAbility {
  explicit VideoLinkageAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  struVideoLinkageAbility linkage;
  JsonStatus status;
};

}  // namespace Orvane
