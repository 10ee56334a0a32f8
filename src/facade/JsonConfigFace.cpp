#include "Orvane/facade/JsonConfigApp.h"
#include "facade/JsonConfigOptions.h"

namespace Orvane {

using namespace json_config;

bool JsonConfigApp::GetManualFaceSnapCfg(ManualFaceSnapCfg& out, unsigned int& error, int userId,
                                         int channel) {
  const request::Call call =
      request::Line("GET /KORVA/Intelligent/channels/{}/manualFaceSnap?format=json\r\n",
                    request::Channel(channel));
  return request::Fetch(out, error, userId, call);
}

bool JsonConfigApp::SetManualFaceSnapCfg(const ManualFaceSnapCfg& config, JsonStatus& status,
                                         unsigned int& error, int userId, int channel) {
  const request::Call call =
      request::Line("PUT /KORVA/Intelligent/channels/{}/manualFaceSnap?format=json\r\n",
                    request::Channel(channel))
          .WithBody(config.Make());
  return request::Fetch(status, error, userId, call, kPadded);
}

bool JsonConfigApp::GetCaptureSearchResult(const CaptureSearchDescription& search,
                                           CaptureSearchResult& out, unsigned int& error,
                                           int userId) {
  const request::Call call = request::Line("POST /KORVA/SDT/Face/captureSearch\r\n")
                                 .WithBody(search.CreatJsonParser(search));
  return request::Fetch(out, error, userId, call, {.timeout = kOneMinute});
}

bool JsonConfigApp::GetFCDataPackageByJson(const CaptureSearchDescription& search,
                                           tagTRV_SDK_XML_CONFIG_OUTPUT& out, unsigned int& error,
                                           int userId) {
  const request::Call call = request::Line("POST /KORVA/SDT/Face/captureSearch/dataPackage\r\n")
                                 .WithBody(search.CreatJsonParser(search));
  return request::FetchBytes(out, error, userId, call,
                             DataPackage("JsonConfigApp::GetFCDataPackageByJson"));
}

bool JsonConfigApp::GetImagesComparision(const ImagesCmpDescription& images, ImagesCmpResult& out,
                                         unsigned int& error, int userId) {
  const request::Call call = request::Line("POST /KORVA/Intelligent/imagesComparision/face\r\n")
                                 .WithBody(images.CreatJsonParser(images));
  return request::Fetch(out, error, userId, call);
}

bool JsonConfigApp::GetFDLibFCSearchByJson(const FDLibSearchDescription& search,
                                           FDLibSearchResult& out, unsigned int& error,
                                           int userId) {
  const request::Call call = request::Line("POST /KORVA/Intelligent/FDLib/FCSearch?format=json\r\n")
                                 .WithBody(search.CreatJsonParser(search));
  return request::Fetch(out, error, userId, call, {.timeout = kHalfMinute});
}

bool JsonConfigApp::GetFDLibFCSearchDataPackageTaskID(const FDLibSearchDescription& search,
                                                      FDLibFCSearchPackageByJsonResult& out,
                                                      unsigned int& error, int userId) {
  const request::Call call =
      request::Line("POST /KORVA/Intelligent/FDLib/FCSearch/dataPackage?format=json\r\n")
          .WithBody(search.CreatJsonParser(search));
  return request::Fetch(out, error, userId, call);
}

bool JsonConfigApp::GetFDLibFCSearchDataPackage(FDLibFCSearchPackageByTaskID& out,
                                                const std::string& taskId, unsigned int& error,
                                                int userId) {
  const request::Call call = request::Line(
      "GET /KORVA/Intelligent/FDLib/FCSearch/dataPackage/progress?format=json&taskID={}\r\n",
      taskId);
  return request::Fetch(out, error, userId, call);
}

bool JsonConfigApp::StopFDLibFCSearchDataPackage(const FDLibFCSearchPackageStopDes& task,
                                                 JsonStatus& status, unsigned int& error,
                                                 int userId) {
  const request::Call call =
      request::Line("PUT /KORVA/Intelligent/FDLib/FCSearch/dataPackage/stop?format=json\r\n")
          .WithBody(task.CreatJsonParser(task));
  return request::Fetch(status, error, userId, call);
}

}  // namespace Orvane
