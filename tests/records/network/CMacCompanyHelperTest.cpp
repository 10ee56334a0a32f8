#include "Orvane/records/network/CMacCompanyHelper.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(CMacCompanyHelper, KnowsOnlyWholeLowerCasePrefixes) {
  const std::pair<const char*, const char*> cases[] = {{"000000", "xerox"},
                                                       {"0001e6", "hp"},
                                                       {"001438", "hpe"},
                                                       {"28285d", "zyxel"},
                                                       {"fcfc48", "apple"},
                                                       {"020000", ""},
                                                       {"ffffff", ""},
                                                       {"FCFC48", ""},
                                                       {"fc:fc:48", ""},
                                                       {"fcfc4800", ""},
                                                       {"1e6", ""},
                                                       {"0x01e6", ""},
                                                       {"", ""}};
  const CMacCompanyHelper helper;

  for (const auto& [prefix, vendor] : cases) {
    const LogCapture log;
    EXPECT_EQ(helper.getCompanyNameByMAc(prefix), vendor) << prefix;
    EXPECT_EQ(log.Infos(), Texts("CMacCompanyHelper::getCompanyNameByMAc: strCompanyName [" +
                                 std::string(vendor) + "]"));
  }
}

}  // namespace
}  // namespace Orvane
