#include "Orvane/records/security/SecurityQuestionListXML.h"

#include "core/Request.h"
#include "core/XmlReader.h"

namespace Orvane {

void SecurityQuestion::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("id", id).Read("answer", answer).Read("mark", mark);
}

void SecurityQuestionListXML::Parse(const std::string& text) {
  xml::ReadDocument(text, "SecurityQuestion", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .EachIn("QuestionList", "Question", questionList, xml::kSkipChildless);
  });
}

bool SecurityQuestionListXML::GetSecurityQuestionList(SecurityQuestionListXML& out,
                                                      unsigned int& error, int userId) {
  return request::Fetch(out, error, userId,
                        request::Line("GET /KORVA/Security/questionConfiguration\r\n"),
                        {.buffer = request::Fixed(8192),
                         .timeout = {30000},
                         .status = {8192},
                         .onFailure = request::DebugOnly(
                             {"Failure to ", "SecurityQuestionListXML::GetSecurityQuestionList"})});
}

}  // namespace Orvane
