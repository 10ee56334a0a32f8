#include "Orvane/records/storage/PrivacyAbility.h"

#include <cstdlib>
#include <optional>
#include <utility>

#include "core/Request.h"
#include "core/XmlReader.h"

namespace Orvane {
namespace {

constexpr request::Options kOptions{.buffer = {.step = 10240, .limit = 1024000},
                                    .errors = request::kExtendedErrors,
                                    .keeps = request::kKeepRecord};

/// The number that a text begins with, if there is one and it fits.
std::optional<int> LeadingNumber(const std::string& text) {
  char* end = nullptr;
  const long long number = std::strtoll(text.c_str(), &end, 10);
  if (end == text.c_str() || !std::in_range<int>(number)) return std::nullopt;
  return static_cast<int>(number);
}

/// A track's identifier is its channel, a "0" and its stream: "1001" is stream 1 of channel 10.
void AddTrack(const std::string& id, std::map<int, int>& tracks, Where where) {
  if (id.empty()) return;
  if (const std::size_t zero = id.rfind('0'); zero != std::string::npos) {
    const std::optional<int> channel = LeadingNumber(id.substr(0, zero));
    const std::optional<int> stream = LeadingNumber(id.substr(zero + 1));
    if (channel && stream) {
      tracks[*channel] = *stream;
      return;
    }
  }
  LogError("playBackTrackID is invalid.", where);
}

}  // namespace

void PrivacyAbility::Parse(const std::string& text) {
  const Where where = Where::current();
  const auto readStreams = [&](xml::Cursor list) {
    list.VisitEach("mosaicRestoreStream", [&](xmlNode* stream) {
      AddTrack(GetNodeString(xml::Children(stream).Take("playBackTrackID")), mosaicRestoreTracks,
               where);
      return true;
    });
  };
  xml::ReadDocument(text, "CMSearchDescription", [&](xmlNode* root) {
    xml::Children(root, present)
        .Inside("mosaicRestoreStreamList", readStreams, xml::kPresentOnHit)
        .NoteFound(hasMosaicRestoreStreamList);
  });
}

void DevicePrivacyAbility::Parse(const std::string& text) {
  xml::ReadDocument(text, "VideoCap", [&](xmlNode* root) {
    xml::Siblings(root->children, present).Read("isSupportPrivacyMask", isSupportPrivacyMask);
  });
}

bool PrivacyAbility::GetRecordPrivacyAbility(PrivacyAbility& out, unsigned int& error, int userId) {
  return request::Fetch(out, error, userId,
                        request::Line("GET /KORVA/ContentMgmt/search/capabilities\r\n"), kOptions);
}

bool DevicePrivacyAbility::GetDeviceRecordPrivacyAbility(DevicePrivacyAbility& out,
                                                         unsigned int& error, int userId) {
  return request::Fetch(out, error, userId,
                        request::Line("GET /KORVA/System/Video/capabilities\r\n"), kOptions);
}

}  // namespace Orvane
