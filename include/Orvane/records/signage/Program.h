#pragma once

#include <string>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// The resolutions that a program may have.
struct ORVANE_API ProgramResolution {
  explicit ProgramResolution(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  OptElement<std::string> resolutionName;
  MinMaxElement imageWidth;
  MinMaxElement imageHeight;
};

/// What a program, a named set of pages at one resolution, may hold.
struct ORVANE_API Program {
  explicit Program(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  void Parse(xmlNode* element);

  static bool GetProgramAbility(Program& out, unsigned int& error, int userId);

  bool present = false;
  int id = -1;  ///< -1 until it is reported.
  AttrElement<int> programName{"max"};
  AttrElement<int> programRemarks{"max"};
  OptElement<std::string> shareProperty;
  OptElement<std::string> approveState;
  AttrElement<int> approveRemarks{"max"};
  OptElement<std::string> programType;
  int orgNo = -1;  ///< The owning organisation; -1 until it is reported.
  ProgramResolution Resolution;
  AttrElement<int> PageList{"size"};
  OptElement<std::string> coordinateType;
};

}  // namespace Orvane
