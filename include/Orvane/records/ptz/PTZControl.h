#pragma once

// The bodies of PTZ control requests, which the client sends itself. None depends on `present`.

#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// A pan, tilt and zoom movement.
struct ORVANE_API PTZControlMoveCon {
  std::string setPTZControlMoveConXML() const;

  bool present = false;
  int pan = 0;
  int tilt = 0;
  int zoom = 0;
};

/// 3D positioning on the part of the picture between two points.
struct ORVANE_API PTZControl3DLocationCon {
  std::string setPTZControl3DLocationConXML() const;

  bool present = false;
  int startX = 0;
  int startY = 0;
  int endX = 0;
  int endY = 0;
};

/// A change of focus.
struct ORVANE_API PTZControlFocusCon {
  std::string setPTZControlFocusConXML() const;

  bool present = false;
  int focus = 0;
};

}  // namespace Orvane
