#include "Orvane/records/storage/CClusterCreationConfig.h"
#include "Orvane/records/storage/CClusterDeviceStatus.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(CClusterCreationConfig, ReadsAddressesOfEitherVersion) {
  constexpr char kCreation[] = R"(<ClusterCreation>
    <DevAccessInfoList>
      <DevAccessInfo/>
      <DevAccessInfo>
        <ipVersion>v6</ipVersion><ipv6Address>2001:db8::1</ipv6Address><port>81</port>
        <loginName>ada</loginName><passwd>one</passwd>
      </DevAccessInfo>
    </DevAccessInfoList>
    <ClusterInfo>
      <ipVersion>dual</ipVersion><ipAddress>192.0.2.9</ipAddress><ipv6Address>::</ipv6Address>
      <port>82</port><loginName>bo</loginName><passwd>two</passwd>
    </ClusterInfo>
  </ClusterCreation>)";
  const auto access = [](const auto& of) {
    return Texts(of.ipVersion, of.ipAddress, of.port, of.loginName, of.passwd);
  };
  const CClusterCreationConfig creation(kCreation);

  EXPECT_TRUE(creation.present);
  ASSERT_EQ(creation.devAccessInfoList.devices.size(), 1U);
  EXPECT_EQ(access(creation.devAccessInfoList.devices[0]),
            Texts("v6", "2001:db8::1", "81", "ada", "one"));
  EXPECT_EQ(access(creation.clusterInfo), Texts("dual", "192.0.2.9", "82", "bo", "two"));
  SurvivesDamage<CClusterCreationConfig>(kCreation);
}

TEST(CClusterDeviceStatus, FindsTheMembersOfAnIndentedReply) {
  constexpr char kStatus[] = R"(<ClusterStatus>
    <AnyName>
      <DevStatus>
        <ipVersion>v4</ipVersion><ipAddress>192.0.2.1</ipAddress><devType>master</devType>
        <status>offline</status><cpu>1</cpu><memory>2</memory>
        <surplusInputBandwidth>3</surplusInputBandwidth>
        <surplusOutputBandwidth>4</surplusOutputBandwidth>
        <storageCapacity>5</storageCapacity><storageFreeSpace>6</storageFreeSpace>
        <maxIPCNum>7</maxIPCNum><currentIPCNum>8</currentIPCNum>
        <offlineDescription>no link</offlineDescription>
      </DevStatus>
      <DevStatus/>
      <DevStatus><cpu>20</cpu></DevStatus>
    </AnyName>
    <totalIdleBandwidth>9</totalIdleBandwidth><memory>10</memory>
    <surplusMemory>11</surplusMemory><videoCycle>12</videoCycle>
  </ClusterStatus>)";
  const CClusterDeviceStatus cluster(kStatus);

  ASSERT_EQ(cluster.devices.size(), 2U);
  const CDeviceStatus& first = cluster.devices[0].devStatus;
  EXPECT_EQ(Texts(first.ipVersion, first.ipAddress, first.devType, first.status,
                  first.offlineDescription),
            Texts("v4", "192.0.2.1", "master", "offline", "no link"));
  EXPECT_EQ(
      List(first.cpu, first.memory, first.surplusInputBandwidth, first.surplusOutputBandwidth,
           first.storageCapacity, first.storageFreeSpace, first.maxIPCNum, first.currentIPCNum),
      List(1, 2, 3, 4, 5, 6, 7, 8));
  EXPECT_EQ(cluster.devices[1].devStatus.cpu, 20);
  EXPECT_EQ(
      List(cluster.totalIdleBandwidth, cluster.memory, cluster.surplusMemory, cluster.videoCycle),
      List(9, 10, 11, 12));
  EXPECT_EQ(CClusterDeviceStatus("<ClusterStatus><memory>3</memory></ClusterStatus>").memory, 3);
  SurvivesDamage<CClusterDeviceStatus>(kStatus);
}

TEST(CClusterDeviceStatus, ReadsTheTotalsAfterAListThatHoldsMembers) {
  const CClusterDeviceStatus cluster(
      "<ClusterStatus><memory><DevStatus><cpu>1</cpu></DevStatus></memory>"
      "<videoCycle>4</videoCycle></ClusterStatus>");

  ASSERT_EQ(cluster.devices.size(), 1U);
  EXPECT_EQ(cluster.devices[0].devStatus.cpu, 1);
  EXPECT_EQ(List(cluster.memory, cluster.videoCycle), List(0, 4));
}

}  // namespace
}  // namespace Orvane
