#include "Orvane/records/video/StreamingCap.h"

#include "core/Request.h"
#include "core/XmlReader.h"

namespace Orvane {
namespace {

/// A cursor over the root's children, or over the top level when the usual root was left out.
xml::Cursor InsideOptionalRoot(xmlNode* root, const char* rootName, bool& present) {
  return {xml::Is(root, rootName) ? root->children : root, &present, xml::Cursor::Start::kMarkup};
}

}  // namespace

void StreamingCap::Parse(const std::string& text) {
  xml::ReadMarkup(text, xml::kAnyRoot, [&](xmlNode* root) {
    InsideOptionalRoot(root, "StreamingCap", present)
        .Read("isSupportCustomStream", isSupportCustomStream, xml::kOnlyTrue);
  });
}

bool StreamingCap::GetStreamAbility(StreamingCap& out, unsigned int& error, int userId) {
  return request::Fetch(out, error, userId, request::Line("GET /KORVA/Streaming/capabilities\r\n"));
}

void CustomStreamCap::Parse(const std::string& text) {
  xml::ReadMarkup(text, xml::kAnyRoot, [&](xmlNode* root) {
    xmlNode* list = InsideOptionalRoot(root, "CustomStream", present).Take("CustomStreamList");
    xmlNode* info = xml::Markup(list).Take("CustomStreamInfo");
    xml::Markup(info, present).Visit("streamID", [&](xmlNode* range) {
      minStreamID = StringTo<int>(xml::AttributeText(range, "min").value_or(""));
      maxStreamID = StringTo<int>(xml::AttributeText(range, "max").value_or(""));
      return true;
    });
  });
}

bool CustomStreamCap::GetCustomStreamAbility(CustomStreamCap& out, unsigned int& error, int userId,
                                             int channel) {
  return request::Fetch(
      out, error, userId,
      request::Line("GET /KORVA/Streaming/channels/{}/customStream/capabilities\r\n", channel));
}

}  // namespace Orvane
