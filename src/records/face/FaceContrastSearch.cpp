#include "Orvane/records/face/FaceContrastSearch.h"

#include <algorithm>
#include <new>
#include <utility>

#include "QorNetUtils/QorNetUtils.h"
#include "core/XmlReader.h"
#include "core/XmlWriter.h"
#include "records/face/FaceLibraryOptions.h"
#include "records/face/PersonInfoReader.h"

namespace Orvane {

void FaceContrastSamplePicInfo::Parse(xmlNode* first) {
  ReadLibraryPerson(xml::Siblings(first, present).Read("FDID", fdid).Read("FDname", fdName), *this)
      .Read("PersonInfoExtendList", personInfoExtendList);
}

void FaceContrastMatchElement::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("snapPicURL", snapPicURL)
      .Read("snapTime", snapTime)
      .Read("facePicURL", facePicURL)
      .EachIn("FaceMatchInfoList", "FaceMatchInfo", faceMatchInfoList,
              xml::kSkipAbsent | xml::kNotCounted);
}

void FaceContrastSearchResultCfg::Parse(const std::string& text) {
  xml::ReadDocument(text, "FCSearchResult", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("searchID", searchID)
        .Read("responseStatus", responseStatus, xml::kExists)
        .Read("responseStatusStrg", responseStatusStrg)
        .Read("numOfMatches", numOfMatches)
        .Read("totalMatches", totalMatches)
        .EachIn("MatchList", "MatchElement", matchList, xml::kSkipAbsent | xml::kPresentOnHit);
  });
}

bool FaceContrastSearchResultCfg::GetPicByUrl(std::string url, int handle, unsigned int& error,
                                              StruPicBuff& picture) {
  const auto fail = [&](const char* format) {
    error = NET_UTILS_GetLastError();
    TVK_OutputDebug(format, error);
    return false;
  };
  if (!NET_HTTPCLIENT_SetParam(handle, ENUM_HTTP_BODY, nullptr, 0, nullptr, 0)) {
    return fail("[zepwirl] ENUM_HTTP_BODY failed[%d] ");
  }
  NET_HTTPCLIENT_EXCHANGE exchange{.url = url.c_str(),
                                   .urlLength = static_cast<std::uint32_t>(url.size())};
  if (!NET_HTTPCLIENT_ShortLinkExchange(handle, &exchange)) {
    return fail("[zepwirl] NET_UTILS_ShortLinkExchange failed[%d] ");
  }

  StruPicBuff received;
  received.length = exchange.replyLength + 1;
  // A length that wraps around cannot be held either.
  if (received.length != 0) received.buffer = new (std::nothrow) char[received.length];
  if (received.buffer == nullptr) {
    error = kErrorOutOfMemory;
    return false;
  }
  *std::copy_n(exchange.reply, exchange.replyLength, received.buffer) = '\0';
  picture = std::move(received);
  return true;
}

void FaceContrastSearchCond::Parse(const std::string& text) {
  xml::ReadDocument(text, "FCSearchDescription", [&](xmlNode* root) {
    xml::Children(root)
        .Read("searchID", searchID)
        .Read("searchResultPosition", searchResultPosition)
        .Read("maxResults", maxResults)
        .Read("snapStartTime", snapStartTime)
        .Read("snapEndTime", snapEndTime)
        .Read("faceMatchInfoEnable", faceMatchInfoEnable, xml::kOnlyTrue)
        .NoteFound(present);
  });
}

std::string FaceContrastSearchCond::StructToXML(FaceContrastSearchCond cond) {
  return xml::Lines(xml::kLf)
      .Open("FCSearchDescription", GetVersion())
      .Leaf("searchID", cond.searchID)
      .Leaf("searchResultPosition", static_cast<int>(cond.searchResultPosition))
      .Leaf("maxResults", static_cast<int>(cond.maxResults))
      .Leaf("snapStartTime", cond.snapStartTime)
      .Leaf("snapEndTime", cond.snapEndTime)
      .LeafIf(cond.faceMatchInfoEnable, "faceMatchInfoEnable", "true")
      .Finish();
}

std::string FaceContrastSearchCond::GetVersion() { return xml::VersionThenSpacedNamespace(); }

std::string FaceContrastSearchCond::IntConvertToString(int value) { return ToString(value); }

bool FaceContrastSearchCond::GetFaceContrastSearchResult(FaceContrastSearchCond cond,
                                                         FaceContrastSearchResultCfg& out,
                                                         unsigned int& error, int userId) {
  return request::FetchPresent(out, error, userId,
                               request::Line("POST /KORVA/Intelligent/FDLib/FCSearch\r\n")
                                   .WithBody(StructToXML(std::move(cond))),
                               FaceLibraryOptions("CCapabilityApp::GetFaceContrastSearchResult"));
}

}  // namespace Orvane
