#include "Orvane/facade/ConfigCapXML.h"
#include "core/XmlWriter.h"
#include "facade/ConfigCapOptions.h"

namespace Orvane {
namespace {

constexpr request::Options kChannelQuery =
    config_cap::kChannelCommand.With(request::Buffer{.step = 16384, .limit = 16367616});

}  // namespace

bool ConfigCapXML::GetPTZPatrols(CPTZPatrolListCfg& out, unsigned int& error, int userId,
                                 int channel) {
  return request::Fetch(out, error, userId,
                        request::Line("GET /KORVA/PTZCtrl/channels/{}/patrols/capabilities\r\n",
                                      request::LoggedChannel(channel)),
                        kChannelQuery);
}

bool ConfigCapXML::GetSynchronizeFOVAbility(PTZSynchronizeFOV& out, unsigned int& error, int userId,
                                            int channel) {
  return request::Fetch(out, error, userId,
                        request::Line("GET /KORVA/PTZCtrl/channels/{}/capabilities\r\n",
                                      request::LoggedChannel(channel)),
                        kChannelQuery);
}

bool ConfigCapXML::SetSynchronizeFOVCfg(ResponseStatus& status, unsigned int& error, int userId,
                                        int channel) {
  return request::Fetch(status, error, userId,
                        request::Line("PUT /KORVA/PTZCtrl/channels/{}/onepushSynchronizeFOV\r\n",
                                      request::LoggedChannel(channel)),
                        config_cap::kChannelCommand);
}

bool ConfigCapXML::GetLockPTZXML(LockPTZXML& out, unsigned int& error, int userId, int channel) {
  return request::Fetch(out, error, userId,
                        request::Line("GET /KORVA/Intelligent/channels/{}/lockPtz\r\n", channel),
                        config_cap::Quiet("GetLockPTZXML"));
}

bool ConfigCapXML::SetLockPTZXML(LockPTZXML& lock, unsigned int& error, int userId, int channel) {
  return request::Fetch(
      lock, error, userId,
      request::Line("PUT /KORVA/PTZCtrl/channels/{}/lockPtz\r\n", request::LoggedChannel(channel))
          .WithBody(SetLockPTZXML(lock)),
      config_cap::Setting("SetLockPTZXML").With(config_cap::kTwoMinutes));
}

std::string ConfigCapXML::SetLockPTZXML(const LockPTZXML& lock) {
  return xml::Lines(xml::kCrLf)
      .Open("LockPtz", xml::NamespaceThenVersion())
      .Leaf("lockTime", lock.lockTime)
      .Finish();
}

}  // namespace Orvane
