#include "Orvane/records/signage/Program.h"

#include "core/XmlReader.h"
#include "records/signage/FetchOptions.h"

namespace Orvane {

void ProgramResolution::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("resolutionName", resolutionName)
      .Read("imageWidth", imageWidth)
      .Read("imageHeight", imageHeight);
}

void Program::Parse(const std::string& text) {
  xml::ReadDocument(text, "Program", [&](xmlNode* root) { Parse(root); });
}

void Program::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("id", id)
      .Read("programName", programName)
      .Read("programRemarks", programRemarks)
      .Read("shareProperty", shareProperty)
      .Read("approveState", approveState)
      .Read("approveRemarks", approveRemarks)
      .Read("programType", programType)
      .Read("orgNo", orgNo)
      .Read("approveRemarks", approveRemarks)  // When it is repeated, the later one holds.
      .Read("Resolution", Resolution)
      .Read("PageList", PageList)
      .Read("coordinateType", coordinateType);
}

bool Program::GetProgramAbility(Program& out, unsigned int& error, int userId) {
  return request::Fetch(out, error, userId,
                        request::Line("GET /KORVA/Publish/ProgramMgr/program/1/capabilities\r\n"),
                        signage::FetchOptions("CCapabilityApp::Program::GetProgramAbility"));
}

}  // namespace Orvane
