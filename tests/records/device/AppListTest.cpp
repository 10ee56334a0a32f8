#include "Orvane/records/device/AppList.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kApps[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<AppList version="2.0">
  <App>
    <id>1</id>
    <AppID>a-2</AppID>
    <packageName>Cats &amp; dogs</packageName>
    <vendor>Example</vendor>
    <softVersion>3.1</softVersion>
    <runStatus>running</runStatus>
    <licenseInstalled>yes</licenseInstalled>
    <expirationDateLeft>4</expirationDateLeft>
    <memory>5</memory>
    <flash>6</flash>
    <bStartedOnce>1</bStartedOnce>
    <appPackageUUID>u-7</appPackageUUID>
    <buildTime>2024-01-08</buildTime>
    <status>ok</status>
    <CPU>9.5</CPU>
    <caculation>10.25</caculation>
    <intelligentMemory>11</intelligentMemory>
    <GFLOPS>12.75</GFLOPS>
    <extendRunStatus/>
    <totalEffectiveDays>13</totalEffectiveDays>
    <surplusEffectiveDays>14</surplusEffectiveDays>
    <totalAnalysisNum>15</totalAnalysisNum>
    <surplusAnalysisNum>16</surplusAnalysisNum>
  </App>
</AppList>
)";

TEST(AppList, WritesBackWhatItRead) {
  AppList list;
  list.Parse(kApps);
  ASSERT_EQ(list.apps.size(), 1U);
  EXPECT_EQ(list.apps[0]->packageName, "Cats & dogs");

  App copy;
  copy.Parse(list.apps[0]->Make());
  EXPECT_EQ(copy.surplusAnalysisNum, 16);

  list.apps.push_back(nullptr);
  EXPECT_EQ(list.Make(), kApps);
  SurvivesDamage<AppList>(kApps);
}

TEST(AppList, IsReplacedUnlessTheDocumentIsEmptyOrAnother) {
  AppList list;
  list.Parse(kApps);
  list.Parse("<AppList><App/><App/></AppList>");
  list.Parse("<AppList/>");
  list.Parse("<Other><App/></Other>");

  EXPECT_EQ(list.apps.size(), 2U);
}

}  // namespace
}  // namespace Orvane
