#include "Orvane/core/XmlNodes.h"
#include "Orvane/records/device/BoardStatusCap.h"
#include "Orvane/records/device/DeviceStatus.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kStatus[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<DeviceStatus>
  <currentDeviceTime>2024-05-17T08:30:00</currentDeviceTime>
  <deviceUpTime>3600</deviceUpTime>
  <TemperatureList>
    <Temperature>
      <tempSensorDescription>case</tempSensorDescription>
      <temperature>41.5</temperature>
    </Temperature>
  </TemperatureList>
  <FanList>
    <Fan>
      <fanDescription>rear</fanDescription>
      <speed>1200</speed>
    </Fan>
  </FanList>
  <PressureList>
    <Pressure>
      <pressureSensorDescription>dome</pressureSensorDescription>
      <pressure>990</pressure>
    </Pressure>
  </PressureList>
  <TamperList>
    <Tamper>
      <tamperSensorDescription>lid</tamperSensorDescription>
      <tamper>1</tamper>
    </Tamper>
  </TamperList>
  <CPUList>
    <CPU>
      <cpuDescription>main</cpuDescription>
      <cpuUtilization>17</cpuUtilization>
    </CPU>
  </CPUList>
  <MemoryList>
    <Memory>
      <memoryDescription>DDR</memoryDescription>
      <memoryUsage>60.25</memoryUsage>
      <memoryAvailable>195.75</memoryAvailable>
    </Memory>
  </MemoryList>
  <openFileHandles>88</openFileHandles>
  <POEPowerList/>
</DeviceStatus>
)";

TEST(DeviceStatus, IsWrittenAsItWasRead) {
  DeviceStatus status;
  status.Parse(kStatus);

  EXPECT_EQ(status.memoryList.memory.at(0).memoryUsage, 60.25F);
  EXPECT_EQ(MakeXmlString(status, ""), kStatus);
  SurvivesDamage<DeviceStatus>(kStatus);
}

TEST(DeviceStatus, WritesTheUsedPowerUnderAnotherName) {
  const POEPowerList list(XmlFixture(R"(<POEPowerList>
    <POEPower><usedPower>12.5</usedPower><fullPower>110</fullPower></POEPower>
    <POEPower><weekPOECrest>30</weekPOECrest></POEPower></POEPowerList>)")
                              .Element());

  EXPECT_EQ(list.poePower.at(1).weekPOECrest, 30);
  EXPECT_EQ(MakeXmlString(list.poePower.at(0), ""), R"(<?xml version="1.0" encoding="UTF-8"?>
<POEPower>
  <currentPower>12.5</currentPower>
  <fullPower>110</fullPower>
  <weekPOECrest>-1</weekPOECrest>
</POEPower>
)");
}

TEST(DeviceStatus, HoldsOneFanAndIgnoresOtherDocumentsSilently) {
  DeviceStatus status;
  status.Parse(std::string(R"(<DeviceStatus><FanList>
    <Fan><speed>900</speed></Fan><Fan><fanDescription>front</fanDescription><speed>1800</speed></Fan>
  </FanList></DeviceStatus>)"));
  EXPECT_EQ(status.fanList.fan.speed, 900);
  EXPECT_EQ(status.fanList.fan.fanDescription, "");

  const LogCapture log;
  for (const std::string text :
       {"<Status><deviceUpTime>5</deviceUpTime></Status>", "<DeviceStatus><deviceUpTime>", ""}) {
    status.Parse(text);
  }
  EXPECT_EQ(status.deviceUpTime, 0);
  EXPECT_EQ(log.Errors(), Texts());

  EXPECT_EQ(MakeXmlString(DeviceStatus(), ""), R"(<?xml version="1.0" encoding="UTF-8"?>
<DeviceStatus>
  <currentDeviceTime/>
  <deviceUpTime>0</deviceUpTime>
  <TemperatureList/>
  <FanList>
    <Fan>
      <fanDescription/>
      <speed>0</speed>
    </Fan>
  </FanList>
  <PressureList/>
  <TamperList/>
  <CPUList/>
  <MemoryList/>
  <openFileHandles>0</openFileHandles>
  <POEPowerList/>
</DeviceStatus>
)");
}

constexpr char kBoards[] = R"(<BoardStatusCapList>
  <BoardStatusCap>
    <id>1</id><type opt="main"/><isOnline opt="yes,no"/><syncStatus opt="synced"/>
    <ModuleList>
      <Module>
        <id>2</id><modDescription opt="codec"/>
        <MCU><mcuUtilization min="0" max="3"/></MCU>
        <PhysiMem><physiMemUsage min="0" max="4"/><physiMemAvailable min="0" max="5"/></PhysiMem>
        <DispMem><dispMemUsage min="0" max="6"/><dispMemAvailable min="0" max="7"/></DispMem>
        <CacheMem><cacheMemUsage min="0" max="8"/><cacheMemAvailable min="0" max="9"/></CacheMem>
        <temperature min="-20" max="10"/>
      </Module>
      <Module><id>3</id></Module>
    </ModuleList>
    <NetPortStatusList>
      <NetPortStatus>
        <id min="1" max="11"/><netPortDescription opt="uplink"/><linkStatus opt="up"/>
        <upSpeed min="0" max="12"/><downSpeed min="0" max="13"/>
      </NetPortStatus>
      <NetPortStatus><id min="1" max="99"/></NetPortStatus>
    </NetPortStatusList>
  </BoardStatusCap>
  <BoardStatusCap><id>4</id></BoardStatusCap>
</BoardStatusCapList>)";

TEST(BoardStatusCap, IsRead) {
  const BoardStatusCapList boards(XmlFixture(kBoards).Element());

  EXPECT_TRUE(boards.present);
  const BoardStatusCap& board = *boards.boardStatusCap.at(0);
  EXPECT_EQ(board.type.opt, Texts("main"));
  EXPECT_EQ(board.isOnline.opt, Texts("yes", "no"));
  EXPECT_EQ(board.syncStatus.opt, Texts("synced"));
  const Module& codec = *board.moduleList.modules.at(0);
  EXPECT_EQ(codec.modDescription.opt, Texts("codec"));
  EXPECT_EQ(List(board.id, codec.id, codec.mcu.mcuUtilization.max, codec.physiMem.physiMemUsage.max,
                 codec.physiMem.physiMemAvailable.max, codec.dispMem.dispMemUsage.max,
                 codec.dispMem.dispMemAvailable.max, codec.cacheMem.cacheMemUsage.max,
                 codec.cacheMem.cacheMemAvailable.max, codec.temperature.max),
            List(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
  const NetPortStatus& port = board.netPortStatusList.netPortStatus;
  EXPECT_EQ(List(port.id.max, port.upSpeed.max, port.downSpeed.max), List(11, 12, 13));
  EXPECT_EQ(port.netPortDescription.opt, Texts("uplink"));
  EXPECT_EQ(port.linkStatus.opt, Texts("up"));
  EXPECT_FALSE(board.moduleList.modules.at(1)->present) << "an id alone does not count";
  EXPECT_FALSE(boards.boardStatusCap.at(1)->present);
  SurvivesDamage<BoardStatusCapList>(kBoards);
}

TEST(BoardStatusCap, ListsArePresentOnlyThroughItemsOfTheReading) {
  BoardStatusCapList boards;
  boards.boardStatusCap.push_back(std::make_shared<BoardStatusCap>());
  boards.Parse(XmlFixture("<BoardStatusCapList><Other/></BoardStatusCapList>").Element());
  EXPECT_FALSE(boards.present);

  ModuleList modules;
  modules.modules.push_back(std::make_shared<Module>());
  modules.Parse(XmlFixture("<ModuleList><Other/></ModuleList>").Element());
  EXPECT_FALSE(modules.present);
  modules.Parse(XmlFixture("<ModuleList><Module/></ModuleList>").Element());
  EXPECT_TRUE(modules.present) << "an item read counts, even an empty one";
  EXPECT_EQ(modules.modules.size(), 2U);
}

}  // namespace
}  // namespace Orvane
