#include "Orvane/facade/ConfigCapXML.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(ConfigCapXML, WritesThePiecesOfARequest) {
  EXPECT_EQ(ConfigCapXML::GetXMLInfo(), VersionThenNamespace());
  EXPECT_EQ(ConfigCapXML::IntConvertToString(-7), "-7");
  EXPECT_EQ(ConfigCapXML::FloatConvertToString(-0.25F), "-0.250000");
}

}  // namespace
}  // namespace Orvane
