#include "Orvane/records/face/FDLibCapAbility.h"

#include "core/JsonReader.h"
#include "core/Request.h"
#include "core/XmlReader.h"

namespace Orvane {

void FDLibCapAbility::Parse(const std::string& text) {
  xml::ReadDocument(text, "FDLibCap", [&](xmlNode* root) {
    xml::Children(root, present)
        .Read("isSuportAnalysisFace", isSuportAnalysisFace)
        .Inside(
            "FCSearchDescription", [&](xml::Cursor search) { search.Read("eventType", eventType); },
            xml::kNotCounted);
  });
}

bool FDLibCapAbility::GetFDLibCapAbility(FDLibCapAbility& out, FaceDataLibraryCap& cap,
                                         unsigned int& error, int userId, unsigned int,
                                         const std::string&) {
  out = FDLibCapAbility();
  cap = FaceDataLibraryCap();
  const request::Reply reply =
      request::Send(error, userId, request::Line("GET /KORVA/Intelligent/FDLib/capabilities\r\n"),
                    {.buffer = request::Fixed(8192), .timeout = {30000}, .status = {8192}});
  if (!reply) return false;
  out.Parse(reply.text);
  cap.Parse(reply.text);
  return true;
}

void LFPDLibCapAbility::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root["LFPDCap"]
        .Read("isSupportEventRecordDataSearch", isSupportEventRecordDataSearch)
        .Read("isSupportDataPackage", isSupportDataPackage);
  });
}

}  // namespace Orvane
