#include "Orvane/facade/JsonCapApp.h"
#include "core/Request.h"

namespace Orvane {

bool JsonCapApp::GetCaptureSearchCapability(CaptureSearchCapbility& out, unsigned int& error,
                                            int userId) {
  return request::Fetch(out, error, userId,
                        request::Line("GET /KORVA/SDT/Face/captureSearch/capabilities\r\n"));
}

bool JsonCapApp::GetImagesComparisionCapability(ImagesComparisionCapbility& out,
                                                unsigned int& error, int userId) {
  return request::Fetch(
      out, error, userId,
      request::Line("GET /KORVA/Intelligent/imagesComparision/face/capabilities?format=json\r\n"));
}

bool JsonCapApp::GetHFPDCapability(HFPDCapbility& out, unsigned int& error, int userId) {
  return request::Fetch(out, error, userId,
                        request::Line("GET /KORVA/SDT/HFPD/capabilities?format=json\r\n"));
}

}  // namespace Orvane
