#pragma once

// The constructors here ignore their text; call `Parse`.

#include <string>
#include <vector>

#include "Orvane/core/Export.h"

namespace Orvane {

/// One port on a panel.
struct ORVANE_API Element {
  explicit Element(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);

  std::string type;
  std::string portType;
  int portId = 0;
  std::string portDisplayId;
  std::string portDirection;
};

/// A grid of ports.
struct ORVANE_API Panel {
  explicit Panel(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);

  int spareValue = 0;  ///< For the caller's own use.
  int row = 0;
  int column = 0;
  std::vector<Element> elementList;
  int panelPortSpacing = 0;
};

/// The front of a device as a grid of panels, for drawing it.
struct ORVANE_API PanelStatus {
  explicit PanelStatus(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);

  int row = 0;
  int column = 0;
  std::vector<Panel> PanelInfo;
};

}  // namespace Orvane
