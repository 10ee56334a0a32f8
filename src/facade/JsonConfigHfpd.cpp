#include "Orvane/facade/JsonConfigApp.h"
#include "facade/JsonConfigOptions.h"

namespace Orvane {

using namespace json_config;

namespace {

request::Call TaskCommand(int operation, const std::string& taskId) {
  switch (operation) {
    case JsonConfigApp::kPauseTask:
      return request::Line("GET /KORVA/SDT/Management/Task/pause/{}?format=json\r\n", taskId);
    case JsonConfigApp::kResumeTask:
      return request::Line("GET /KORVA/SDT/Management/Task/resume/{}?format=json\r\n", taskId);
    case JsonConfigApp::kDeleteTask:
      return request::Line("DELETE /KORVA/SDT/Management/Task/{}?format=json\r\n", taskId);
    case JsonConfigApp::kCancelTask:
      return request::Line("GET /KORVA/SDT/Management/Task/cancel/{}?format=json\r\n", taskId);
    default:
      return request::Line("").RefusedUnless(false);
  }
}

}  // namespace

bool JsonConfigApp::GetHFPDSearchTaskID(const HFPDSearchDescription& search, HFPDSearchResult& out,
                                        unsigned int& error, int userId) {
  const request::Call call =
      request::Line("POST /KORVA/SDT/HFPD/searchTask/eventRecordData?format=json\r\n")
          .WithBody(search.CreatJsonParser(search));
  return request::Fetch(out, error, userId, call);
}

bool JsonConfigApp::GetHFPDSearchProgress(HFPDSearchProgress& out, const std::string& taskId,
                                          unsigned int& error, int userId) {
  const request::Call call =
      request::Line("GET /KORVA/SDT/Management/Task/progress/{}?format=json\r\n", taskId);
  return request::Fetch(out, error, userId, call);
}

bool JsonConfigApp::PauseHFPDSearch(const std::string& taskId, JsonStatus& status,
                                    unsigned int& error, int userId) {
  return request::Fetch(status, error, userId, TaskCommand(kPauseTask, taskId), kKeeping);
}

bool JsonConfigApp::ResumeHFPDSearch(const std::string& taskId, JsonStatus& status,
                                     unsigned int& error, int userId) {
  return request::Fetch(status, error, userId, TaskCommand(kResumeTask, taskId), kKeeping);
}

bool JsonConfigApp::CancelHFPDSearch(const std::string& taskId, JsonStatus& status,
                                     unsigned int& error, int userId) {
  return request::Fetch(status, error, userId, TaskCommand(kCancelTask, taskId), kKeeping);
}

bool JsonConfigApp::DeleteHFPDSearch(const std::string& taskId, JsonStatus& status,
                                     unsigned int& error, int userId) {
  return request::Fetch(status, error, userId, TaskCommand(kDeleteTask, taskId), kKeeping);
}

bool JsonConfigApp::GetHFPDManagementTask(JsonStatus& status, int operation, int taskId,
                                          unsigned int& error, int userId) {
  return request::Fetch(status, error, userId, TaskCommand(operation, std::to_string(taskId)));
}

bool JsonConfigApp::GetHFPDSearchTaskResult(const HFPDSearchTaskDescription& page,
                                            HFPDSearchTaskResult& out, unsigned int& error,
                                            int userId) {
  const request::Call call = request::Line("POST /KORVA/SDT/HFPD/searchTask/result?format=json\r\n")
                                 .WithBody(page.CreatJsonParser(page));
  return request::Fetch(out, error, userId, call);
}

bool JsonConfigApp::GetHFPDSearchRecordData(HFPDSearchFaceResult& out,
                                            const std::string& recordDataIndex, unsigned int& error,
                                            int userId) {
  const request::Call call = request::Line(
      "GET /KORVA/SDT/HFPD/searchTask/result/recordData/{}?format=json\r\n", recordDataIndex);
  return request::Fetch(out, error, userId, call, {.timeout = kHalfMinute});
}

bool JsonConfigApp::GetHFPDDataPackageTaskID(const HFPDDataPackageCond& page,
                                             HFPDDataPackageTaskInfo& out, unsigned int& error,
                                             int userId) {
  const request::Call call =
      request::Line("POST /KORVA/SDT/HFPD/search/dataPackage?format=json\r\n")
          .WithBody(page.CreatJsonParser(page));
  return request::Fetch(out, error, userId, call);
}

bool JsonConfigApp::GetHFPDDataPackage(tagTRV_SDK_XML_CONFIG_OUTPUT& out, const std::string& taskId,
                                       unsigned int& error, int userId) {
  const request::Call call =
      request::Line("GET /KORVA/SDT/HFPD/search/dataPackage/{}?format=json\r\n", taskId);
  return request::FetchBytes(out, error, userId, call,
                             DataPackage("JsonConfigApp::GetHFPDDataPackage"));
}

bool JsonConfigApp::GetHFPDCaptureLibCollisionTaskID(const HFPDCollisionDescription& search,
                                                     HFPDCollisionTaskInfo& out,
                                                     unsigned int& error, int userId) {
  const request::Call call =
      request::Line("POST /KORVA/SDT/HFPD/searchTask/captureLibCollision?format=json\r\n")
          .WithBody(search.CreatJsonParser(search));
  return request::Fetch(out, error, userId, call);
}

bool JsonConfigApp::GetHFPDCaptureLibCollisionTask(HFPDCaptureLibCollisionTask& out,
                                                   unsigned int& error, int userId) {
  const request::Call call =
      request::Line("GET /KORVA/SDT/HFPD/searchTask/captureLibCollision?format=json\r\n");
  return request::Fetch(out, error, userId, call);
}

}  // namespace Orvane
