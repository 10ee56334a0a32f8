#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// One question by which an account can be recovered.
struct ORVANE_API SecurityQuestion {
  explicit SecurityQuestion(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  int id = 0;
  std::string answer;
  bool mark = false;
};

/// The security questions of a device.
struct ORVANE_API SecurityQuestionListXML {
  explicit SecurityQuestionListXML(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  /// Makes one attempt, so a reply of more than 8,192 bytes is a failure.
  static bool GetSecurityQuestionList(SecurityQuestionListXML& out, unsigned int& error,
                                      int userId);

  bool present = false;
  std::vector<SecurityQuestion> questionList;
};

}  // namespace Orvane
