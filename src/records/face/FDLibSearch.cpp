#include "Orvane/records/face/FDLibSearch.h"

#include "core/JsonPaging.h"
#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {
namespace {

void WriteFace(json::Writer out, const MatchFace& face) {
  out.Write("FDID", face.FDID).Write("PID", face.PID);
}

void WriteAttendance(json::Writer out, const Attendance& attendance, bool enabled) {
  // The offset is fixed, whatever the zone of the client or the device.
  const char* const zone = enabled ? "+08:00" : "";
  const bool withDays = enabled && attendance.type == "attendance";
  const auto writeSpan = [&](json::Writer item, const Schedules& span) {
    item.Write("startTime", span.startTime + zone).Write("endTime", span.endTime + zone);
    if (withDays) item.Each("dayOfWeek", span.dayOfWeek);
  };
  out.Each("Schedules", attendance.schedules, writeSpan)
      .Each("MatchFace", attendance.matchFace, WriteFace)
      .WriteIf(enabled, "type", attendance.type);
}

void ReadDay(json::Reader day, DaliyList& out) {
  day.Read("id", out.id).Read("date", out.date).Read("numbers", out.numbers);
}

void ReadCheckIn(json::Reader counts, CheckIn& out) {
  counts.Read("checkInDay", out.checkInDay).Read("nocheckInDay", out.nocheckInDay);
}

void ReadStates(json::Reader counts, AttendStatus& out) {
  counts.Read("normal", out.normal)
      .Read("late", out.late)
      .Read("leaveEarly", out.leaveEarly)
      .Read("absenteeism", out.absenteeism)
      .Read("withOutAttend", out.withOutAttend)
      .Read("abnormalRate ", out.abnormalRate);  // Devices send the key with this blank.
}

void ReadAttendance(json::Reader attendance, AttendanceResult& out) {
  attendance.Read("totalNumbers", out.totalNumbers)
      .Each("DaliyList", out.daliyList, ReadDay)
      .Each("CheckIn", out.checkIn, ReadCheckIn)
      .Each("AttendStatus", out.attendStatus, ReadStates);
}

void ReadPicture(json::Reader picture, FaceData& out) { picture.Read("bl_picurl", out.bl_picurl); }

void ReadPerson(json::Reader person, HumanData& out) {
  person.Read("human_name", out.human_name)
      .Read("FDID", out.FDID)
      .Read("Attendance", out.attendance, ReadAttendance)
      .Each("face_data", out.face_data, ReadPicture);
}

void ReadMatch(json::Reader match, FDLibMatchList& out) {
  match.Read("face_picurl", out.face_picurl)
      .Read("monitorId", out.monitorId)
      .Read("alarm_date", out.alarm_date)
      .Each("human_data", out.human_data, ReadPerson);
}

}  // namespace

std::string FDLibSearchDescription::CreatJsonParser(
    const FDLibSearchDescription& description) const {
  return json::WriteDocument([&](json::Writer root) {
    json::WritePageWindow(root, description)
        .Write("searchID", description.searchID)
        .WriteUnless("maxResultNumber", description.maxResultNumber, -1)
        .Write("FDID", description.FDID)
        .Write("cameraID", description.cameraID)
        .Write("snapStartTime", description.snapStartTime)
        .Write("snapEndTime", description.snapEndTime);
    WriteAttendance(root["Attendance"], description.attendance, attendanceEnabled);
  });
}

void FDLibSearchResult::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) {
    json::ReadPageCounts(root, *this).Read("progress", progress);
    if (progress == json::kSearchFinished) root.Each("MatchList", MatchList, ReadMatch);
  });
}

}  // namespace Orvane
