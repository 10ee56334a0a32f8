#include "Orvane/facade/ClusterDeviceStatusGet.h"

#include "facade/ConfigCapOptions.h"

namespace Orvane {

bool ClusterDeviceStatusGet::GetClusterDeviceStatus(CClusterDeviceStatus& out, unsigned int& error,
                                                    int userId) {
  return request::Fetch(out, error, userId,
                        request::Line("GET /KORVA/ContentMgmt/Cluster/Status\r\n"),
                        config_cap::Logged("GetClusterDeviceStatus", config_cap::kTaggedFailureTo)
                            .With(config_cap::kLargeBuffer));
}

}  // namespace Orvane
