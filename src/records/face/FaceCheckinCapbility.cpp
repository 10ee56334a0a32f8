#include "Orvane/records/face/FaceCheckinCapbility.h"

#include "core/JsonReader.h"

namespace Orvane {

void FaceCheckinCapbility::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    const json::Reader cap = root["FCSearchCap"];
    cap.Read("maxResultNumber", "@max", maxResultNumber);
    const json::Reader attendance = cap["Attendance"];
    if (attendance["type"].IsPresent()) {
      attendance.Options("type", attendanceType);
    } else if (attendance.IsPresent()) {
      attendanceType.emplace_back("check-in");
    }
    present = true;
  });
}

}  // namespace Orvane
