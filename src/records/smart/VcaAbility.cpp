#include "Orvane/records/smart/VcaAbility.h"

#include "core/XmlReader.h"
#include "core/XmlWriter.h"
#include "records/smart/SmartOptions.h"

namespace Orvane {
namespace {

constexpr char kRoot[] = "VcaChanAbility";

void ReadUnlessFalse(xmlNode* element, bool& flag) { flag = GetNodeString(element) != "false"; }

}  // namespace

void PDC::Parse(xmlNode* first) { xml::Siblings(first, present).Read("PDCType", PDCType); }

void HeatMapDetection::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("enable", enable);
}

void FaceCaptureStatistics::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("isSupportStartTime", isSupportStartTime, ReadUnlessFalse)
      .Read("reportType", reportType, xml::kPresentOnHit)
      .Read("statType", statType, xml::kPresentOnHit);
}

void EventType::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("TraversePlane", TraversePlane, xml::kExists)
      .Read("EnterArea", EnterArea, xml::kExists)
      .Read("ExitArea", ExitArea, xml::kExists)
      .Read("Intrusion", Intrusion, xml::kExists)
      .Read("FakeCard", FakeCard, xml::kExists);
}

void Behavior::Parse(xmlNode* first) { xml::Siblings(first, present).Read("EventType", eventType); }

void FaceCap::Parse(xmlNode* first) {
  std::vector<std::string> kinds;
  const auto readKinds = [&](xml::Cursor detection) { detection.Options("eventType", kinds); };
  xml::Siblings(first, present)
      .Inside("FaceDetect", readKinds, xml::kPresentOnHit)
      .Read("FaceSnap", FaceSnap, xml::kExists);
  for (const std::string& kind : kinds) {
    abnormalFace |= kind == "abnormalFace";
    normalFace |= kind == "normalFace";
    multiFace |= kind == "multiFace";
    sunglassesFace |= kind == "sunglassesFace";
    callFace |= kind == "callFace";
  }
}

void VcaAbility::Parse(const std::string& text) {
  xml::ReadDocument(text, kRoot, [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("Behavior", behavior)
        .Read("PDC", pdc)
        .Read("HeatMapDetection", heatMapDetection)
        .Read("FaceCaptureStatistics", faceCaptureStatistics);
  });
}

void VcaAbility::ParseFace(const std::string& text) {
  xml::ReadDocument(text, kRoot, [&](xmlNode* root) {
    xml::Siblings(root->children, present).Read("Face", face);
  });
}

bool VcaAbility::GetVcaAbility(VcaAbility& out, unsigned int& error, int userId, int channel) {
  const std::string query = xml::Lines(xml::kOneLine)
                                .Open(kRoot, xml::kVersion)
                                .Leaf("channelNO", channel < 0 ? "0xff" : ToString(channel))
                                .Finish();
  out = VcaAbility();
  const request::Reply reply = request::Send(error, userId, request::Ability(17, query),
                                             SmartOptions("CCapabilityApp::VcaChanAbility"));
  if (!reply) return false;
  out.Parse(reply.text);
  out.ParseFace(reply.text);
  return true;
}

}  // namespace Orvane
