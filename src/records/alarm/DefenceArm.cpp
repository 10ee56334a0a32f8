#include "Orvane/records/alarm/DefenceArm.h"

#include <utility>

#include "records/alarm/SubSysList.h"

namespace Orvane {

void DefenceArm::Parse(const std::string& text) { jsonStatus.Parse(text); }

std::string DefenceArm::Make() const {
  using Arming = std::pair<int, std::string>;
  const std::vector<Arming> armings(armTypes.begin(), armTypes.end());
  return SubSysListBody(armings, [](json::Writer out, const Arming& arming) {
    out.Write("id", arming.first).Write("armType", arming.second);
  });
}

void DefenceDisArm::Parse(const std::string& text) { jsonStatus.Parse(text); }

std::string DefenceDisArm::Make() const { return SubSysListBody(subSysIds); }

void ConfirmSystemFault::Parse(const std::string& text) { jsonStatus.Parse(text); }

std::string ConfirmSystemFault::Make() const {
  return SubSysListBody(subSystems, [](json::Writer out, const StruConfirm& subSystem) {
    out.Write("id", subSystem.id).Write("preventFaultArm", subSystem.preventFaultArm);
  });
}

}  // namespace Orvane
