#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// The speed of a serial line, in bits per second.
enum class BaudRateType : int {
  k50,
  k75,
  k110,
  k150,
  k300,
  k600,
  k1200,
  k2400,
  k4800,
  k9600,
  k19200,
  k38400,
  k57600,
  k76800,
  k115200
};

/// The number of data bits in a character.
enum class DataBitType : int { k5, k6, k7, k8 };

/// The number of stop bits after a character.
enum class StopBitType : int { k1, k2 };

/// The parity check of a serial line.
enum class ParityType : int { kNone, kOdd, kEven };

/// The flow control of a serial line.
enum class FlowcontrolType : int { kNone, kSoft, kHard };

/// Whether both ends can send at once.
enum class DuplexType : int { kHalfDuplex, kFullDuplex };

/// What an RS-485 port is connected to.
enum class ConMode : int {
  kReaderMode,
  kClientMode,
  kExternMode,
  kAccessControlHost,
  kStairsControl,
  kQRCodeReader = 6,
  kDisabled = 255
};

/// What a serial port is used for.
enum class WorkModeType : int { kNarrowBand, kConsole, kTransparent, kInquestSensor };

/// What a port sends to identify a person.
enum class OutPutDataType : int { kCardNo = 1, kEmployeeNo };

/// What a port sends to a lift controller.
enum class StairsOutPutDataType : int { kFloorNumber = 1, kCardNo };

/// The settings that one RS-232 port accepts.
struct ORVANE_API RS232Entry {
  explicit RS232Entry(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::vector<BaudRateType> baudRate;
  std::vector<DataBitType> dataBit;
  std::vector<StopBitType> stopBit;
  std::vector<ParityType> parity;
  std::vector<FlowcontrolType> flowcontrol;
  std::vector<WorkModeType> workMode;
};

/// A device's RS-232 ports.
struct ORVANE_API RS232 {
  explicit RS232(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  unsigned int rs232Num = 0;
  std::vector<RS232Entry> rs232Entry;
};

/// The settings that one RS-485 port accepts.
struct ORVANE_API RS485Entry {
  explicit RS485Entry(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::vector<BaudRateType> baudRate;
  std::vector<DataBitType> dataBit;
  std::vector<StopBitType> stopBit;
  std::vector<ParityType> parity;
  std::vector<FlowcontrolType> flowcontrol;
  MinMaxElement decoderAddress;
  std::vector<DuplexType> duplex;
  std::vector<WorkModeType> workMode;
  std::vector<ConMode> mode;
  std::vector<OutPutDataType> outputDataType;
  std::vector<StairsOutPutDataType> stairsOutputDataType;
  MinMaxElement address;
};

/// A device's RS-485 ports.
struct ORVANE_API RS485 {
  explicit RS485(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  unsigned int rs485Num = 0;
  std::vector<RS485Entry> rs485Entry;
};

/// The serial ports of a device and the settings that they accept.
struct ORVANE_API SerialAbility {
  explicit SerialAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  /// Fills `out`, not this record. `part` names the element asked for, and may go on with its
  /// attributes; an empty text asks for all. Anything else fails with `kErrorInvalidArgument`.
  bool GetSerialAbility(SerialAbility& out, unsigned int& error, int userId,
                        const std::string& part) const;

  bool present = false;
  RS232 rs232;
  RS485 rs485;
};

}  // namespace Orvane
