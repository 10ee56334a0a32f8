#include "core/XmlReader.h"
#include "core/XmlUnsigned.h"
#include "core/XmlWriter.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(XmlVariants, AnUnsignedNumberWrapsInASignedMember) {
  int id = 0;
  bool present = false;
  xml::Children(XmlFixture("<a><id>4294967295</id></a>").Element(), present)
      .Read("id", id, xml::kAsUnsigned);

  EXPECT_EQ(id, -1);
  EXPECT_TRUE(present);
}

TEST(XmlVariants, ASpacedNamespaceHasABlankBeforeItsValue) {
  EXPECT_EQ(xml::VersionThenSpacedNamespace(),
            std::string(R"(version="2.0" xmlns= ")") + kSchemaNamespace + '"');
}

}  // namespace
}  // namespace Orvane
