#include "Orvane/records/device/IntercomAbilities.h"

#include "core/AbilityQuery.h"
#include "core/XmlReader.h"
#include "core/XmlWriter.h"

namespace Orvane {
namespace {

constexpr request::Options kOptions{.buffer = {.step = 16384, .limit = 1638400}};

request::Call IpViewQuery() { return request::AbilityPart(20, "IpViewDevAbility", ""); }

constexpr request::Options IpViewOptions(const char* operation) {
  return kOptions.With(request::AtLimit{.debug = {"[tzo]failure to ", operation}});
}

}  // namespace

void noticeVideo::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("fileSize", fileSize);
}

void IntercomNoticeVideoAbility::Parse(const std::string& text) {
  xml::ReadDocument(text, "IpViewDevAbility", [&](xmlNode* root) {
    xml::Siblings(root->children, present).Read("NoticeVideoData", noticeVideoData);
  });
}

bool IntercomNoticeVideoAbility::GetNoticeVideoCapability(IntercomNoticeVideoAbility& out,
                                                          unsigned int& error, int userId,
                                                          int /*unused*/) {
  return request::Fetch(out, error, userId, IpViewQuery(),
                        IpViewOptions("CCapabilityApp::GetNoticeVideoCapability"));
}

void ControlGatewayAbility::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("command", command);
}

void VideoIntercomAbility::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("ControlGateway", controlGateway);
}

void IntercomDeviceIpViewAbility::Parse(const std::string& text) {
  xml::ReadDocument(text, "IpViewDevAbility", [&](xmlNode* root) {
    xml::Siblings(root->children, present).Read("VideoIntercom", videoIntercom);
  });
}

bool IntercomDeviceIpViewAbility::GetIntercomDeviceIpViewAbility(IntercomDeviceIpViewAbility& out,
                                                                 unsigned int& error, int userId,
                                                                 int /*unused*/) {
  return request::Fetch(out, error, userId, IpViewQuery(),
                        IpViewOptions("CCapabilityApp::GetIntercomDeviceIpViewAbility"));
}

void VideoIntercomCapAbility::Parse(const std::string& text) {
  xml::ReadDocument(text, "VideoIntercomCap", [&](xmlNode* root) {
    xml::Siblings(root->children, present).Read("isSupportSendCardCfg", isSupportSendCardCfg);
  });
}

bool VideoIntercomCapAbility::GetVideoIntercomCapability(VideoIntercomCapAbility& out,
                                                         unsigned int& error, int userId,
                                                         int /*unused*/) {
  return request::Fetch(
      out, error, userId, request::Line("GET /KORVA/VideoIntercom/capabilities\r\n"),
      kOptions.With(request::kPaddedLine,
                    request::Debug("CCapabilityApp::GetVideoIntercomCapability")));
}

bool VideoIntercomCapAbility::SetSendCardConfig(unsigned int& error, bool enabled, int userId) {
  const std::string body = xml::Lines(xml::kOneLine)
                               .Open("SendCardCfg", xml::VersionThenNamespace())
                               .Leaf("enabled", TrueOrFalse(enabled))
                               .Finish();
  return static_cast<bool>(request::Send(
      error, userId, request::Line("PUT /KORVA/VideoIntercom/SendCardCfg\r\n").WithBody(body),
      {.buffer = request::kNoBuffer,
       .padding = {.line = 128, .body = 1024},
       .keeps = request::kKeepError}));
}

}  // namespace Orvane
