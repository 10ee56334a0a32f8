#include "Orvane/facade/JsonCapApp.h"
#include "core/Request.h"

namespace Orvane {

bool JsonCapApp::GetAudioDetectionSearchCap(AudioDetectionSearchCapability& out,
                                            unsigned int& error, unsigned int userId) {
  constexpr std::string_view kLine =
      "GET /KORVA/Intelligent/AIOpenPlatform/audioDetectionSearch/capabilities?format=json\r\n";
  return request::Fetch(out, error, userId, request::Line(kLine));
}

bool JsonCapApp::GetImportAudioLibCap(ImportAudioLibCap& out, unsigned int& error,
                                      unsigned int userId) {
  constexpr std::string_view kLine =
      "GET /KORVA/Intelligent/AIOpenPlatform/audioDetection/importAudioLib/"
      "capabilities?format=json\r\n";
  return request::Fetch(out, error, userId, request::Line(kLine));
}

bool JsonCapApp::getRecordAudioSearchCap(AudioRecordSearchCapability& out, unsigned int& error,
                                         unsigned int userId) {
  constexpr const char* kFailure =
      "[log2.0]JsonCapApp:getRecordAudioSearchCap:TRV_SDK_STDXMLConfig:failed[errorcode:%d-%d]";
  const bool answered = request::Fetch(
      out, error, userId,
      request::Line("GET /KORVA/ContentMgmt/recordAudio/search/capabilities?format=json\r\n"),
      {.onFailure = {.pairText = kFailure}});
  if (error == kErrorReplyTooLarge) LogError(FormatString(kFailure, kCategorySdk, error));
  return answered;
}

}  // namespace Orvane
