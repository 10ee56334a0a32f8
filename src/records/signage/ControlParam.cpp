#include "Orvane/records/signage/ControlParam.h"

#include "core/XmlReader.h"
#include "records/signage/FetchOptions.h"

namespace Orvane {
namespace {

template <class Insertion>
void ReadInsertion(xmlNode* element, const char* numberName, int& number, Insertion& out) {
  xml::Children(element, out.present)
      .Read(numberName, number, xml::kNotCounted)
      .Read("playMode", out.playMode)
      .Read("countNum", out.countNum)
      .Read("playDuration", out.playDuration)
      .Read("playEndTime", out.playEndTime);
}

}  // namespace

void MaterialInfo::Parse(xmlNode* element) {
  ReadInsertion(element, "materialNo", materialNo, *this);
}

void ProgramInfo::Parse(xmlNode* element) { ReadInsertion(element, "programNo", programNo, *this); }

// The flags of a position, an effect and the two number lists are set by no reading.

void ControlPosition::Parse(xmlNode* element) {
  xml::Children(element)
      .Read("positionX", positionX)
      .Read("positionY", positionY)
      .Read("height", height)
      .Read("width", width);
}

void InsertEffect::Parse(xmlNode* element) {
  xml::Children(element)
      .Read("CharactersEffect", charactersEffect)
      .Read("pageTime", pageTime)
      .Read("scrollSpeed", scrollSpeed);
}

void InsertInfo::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("insertType", insertType)
      .Read("MaterialInfo", materialInfo, xml::kNotCounted)
      .Read("ProgramInfo", programInfo, xml::kNotCounted)
      .Read("coordinateType", coordinateType)
      .Read("Position", position, xml::kNotCounted)
      .Read("InsertEffect", insertEffect, xml::kNotCounted);
}

void PlanCtrlParam::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("planType", planType)
      .Read("enabled", enabled, xml::kNotCounted);
}

void TerminalNoList::Parse(xmlNode* element) {
  xml::Children(element).Read("terminalNo", terminalNo);
}

void GroupNoList::Parse(xmlNode* element) { xml::Children(element).Read("groupNo", groupNo); }

void ControlParam::Parse(const std::string& text) {
  xml::ReadDocument(text, "ControlParam", [&](xmlNode* root) { Parse(root); });
}

void ControlParam::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("operateType", operateType)
      .Read("InsertInfo", insertInfo, xml::kNotCounted)
      .Read("PlanCtrlParam", planCtrlParam, xml::kNotCounted)
      .Read("targetType", targetType)
      .Read("TerminalNoList", terminalNoList, xml::kNotCounted)
      .Read("GroupNoList", groupNoList, xml::kNotCounted);
}

bool ControlParam::GetWinControlCapAbility(ControlParam& out, unsigned int& error, int userId) {
  return request::Fetch(
      out, error, userId,
      request::Line("GET /KORVA/Publish/TerminalMgr/terminals/control/capabilities\r\n"),
      signage::FetchOptions("CCapabilityApp::GetWinControlCapAbility"));
}

}  // namespace Orvane
