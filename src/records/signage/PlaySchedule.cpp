#include "Orvane/records/signage/PlaySchedule.h"

#include "core/XmlReader.h"
#include "records/signage/FetchOptions.h"

namespace Orvane {

void DailySchedule::Parse(xmlNode* element) {
  xml::Children(element, present).Read("PlaySpanList", playSpanList);
}

void Day::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("id", id)
      .Read("dayOfWeek", dayOfWeek)
      .Read("PlaySpanList", playSpanList);
}

void DayList::Parse(xmlNode* element) { xml::Children(element, present).Read("Day", day); }

void WeeklySchedule::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("DayList", dayListSize, xml::kKeepCursor)
      .Read("DayList", dayList);
}

void SelfDefineSchedule::Parse(xmlNode* element) {
  xml::Children(element, present).Read("SelfDefineList", selfDefineList);
}

void LoopSchedule::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("ProgramNoList", programNoList)
      .Read("LoopTimeSpanList", loopTimeSpanList);
}

void PlaySchedule::Parse(const std::string& text) {
  xml::ReadDocument(text, "PlaySchedule", [&](xmlNode* root) { Parse(root->children); });
}

void PlaySchedule::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("id", id)
      .Read("scheduleName", scheduleName)
      .Read("scheduleRemarks", scheduleRemarks)
      .Read("approveState", approveState)
      .Read("approveRemarks", approveRemarks)
      .Read("scheduleType", scheduleType)
      .Read("shareProperty", shareProperty)
      .Read("DailySchedule", dailySchedule, xml::kHandElement)
      .Read("WeeklySchedule", weeklySchedule, xml::kHandElement)
      .Read("LoopSchedule", loopSchedule, xml::kHandElement)
      .Read("SelfDefineSchedule", selfDefineSchedule, xml::kHandElement);
}

bool PlaySchedule::GetScheduleAbility(PlaySchedule& out, unsigned int& error, int userId) {
  return request::Fetch(
      out, error, userId,
      request::Line("GET /KORVA/Publish/ScheduleMgr/playSchedule/1/capabilities\r\n"),
      signage::FetchOptions("CCapabilityApp::PlaySchedule::GetScheduleAbility"));
}

}  // namespace Orvane
