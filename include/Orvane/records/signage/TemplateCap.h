#pragma once

#include <string>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// What a template for programs may hold.
struct ORVANE_API TemplateCap {
  explicit TemplateCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  void Parse(xmlNode* element);

  static bool GetProgramTemplateCap(TemplateCap& out, unsigned int& error, int userId);

  bool present = false;  ///< Set by the name, and not by the flag.
  MinMaxElement templateName;
  bool isSptRelativeFontSize = false;
};

/// How many results a search for templates may give.
struct ORVANE_API TemplateSearchCap {
  explicit TemplateSearchCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  void Parse(xmlNode* element);

  static bool GetProgramTemplateSearchCap(TemplateSearchCap& out, unsigned int& error, int userId);

  bool present = false;
  MinMaxElement maxMatchResults;
};

}  // namespace Orvane
