#include "Orvane/records/device/SerialAbility.h"

#include "core/AbilityQuery.h"
#include "core/Request.h"
#include "core/XmlReader.h"

namespace Orvane {
namespace {

constexpr Word<BaudRateType> kBaudRateWords[] = {
    {"50", BaudRateType::k50},         {"75", BaudRateType::k75},
    {"110", BaudRateType::k110},       {"150", BaudRateType::k150},
    {"300", BaudRateType::k300},       {"600", BaudRateType::k600},
    {"1200", BaudRateType::k1200},     {"2400", BaudRateType::k2400},
    {"4800", BaudRateType::k4800},     {"9600", BaudRateType::k9600},
    {"19200", BaudRateType::k19200},   {"38400", BaudRateType::k38400},
    {"57600", BaudRateType::k57600},   {"76800", BaudRateType::k76800},
    {"115200", BaudRateType::k115200}, {"115.2k", BaudRateType::k115200},
};
constexpr Vocabulary<BaudRateType> kBaudRates{kBaudRateWords, "BaudRateType"};

constexpr Word<DataBitType> kDataBitWords[] = {
    {"5", DataBitType::k5},
    {"6", DataBitType::k6},
    {"7", DataBitType::k7},
    {"8", DataBitType::k8},
};
constexpr Vocabulary<DataBitType> kDataBits{kDataBitWords, "DataBitType"};

constexpr Word<StopBitType> kStopBitWords[] = {
    {"1", StopBitType::k1},
    {"2", StopBitType::k2},
};
constexpr Vocabulary<StopBitType> kStopBits{kStopBitWords, "StopBitType"};

constexpr Word<ParityType> kParityWords[] = {
    {"none", ParityType::kNone},
    {"odd", ParityType::kOdd},
    {"even", ParityType::kEven},
};
constexpr Vocabulary<ParityType> kParities{kParityWords, "ParityType"};

constexpr Word<FlowcontrolType> kFlowcontrolWords[] = {
    {"none", FlowcontrolType::kNone},
    {"soft", FlowcontrolType::kSoft},
    {"hard", FlowcontrolType::kHard},
};
constexpr Vocabulary<FlowcontrolType> kFlowcontrols{kFlowcontrolWords, "FlowcontrolType"};

constexpr Word<DuplexType> kDuplexWords[] = {
    {"halfDuplex", DuplexType::kHalfDuplex},
    {"fullDuplex", DuplexType::kFullDuplex},
};
constexpr Vocabulary<DuplexType> kDuplexModes{kDuplexWords, "DuplexType"};

constexpr Word<ConMode> kConModeWords[] = {
    {"readerMode", ConMode::kReaderMode},       {"clientMode", ConMode::kClientMode},
    {"externMode", ConMode::kExternMode},       {"accessControlHost", ConMode::kAccessControlHost},
    {"stairsControl", ConMode::kStairsControl}, {"QRCodeReader", ConMode::kQRCodeReader},
    {"disabled", ConMode::kDisabled},
};
constexpr Vocabulary<ConMode> kConModes{kConModeWords, "ConMode"};

constexpr Word<WorkModeType> kWorkModeWords[] = {
    {"narrowBand", WorkModeType::kNarrowBand},       {"console", WorkModeType::kConsole},
    {"transparentChan", WorkModeType::kTransparent}, {"transparent", WorkModeType::kTransparent},
    {"inquestSensor", WorkModeType::kInquestSensor},
};
constexpr Vocabulary<WorkModeType> kWorkModes{kWorkModeWords, "WorkModeType"};

constexpr Word<OutPutDataType> kOutputDataWords[] = {
    {"cardNo", OutPutDataType::kCardNo},
    {"employeeNo", OutPutDataType::kEmployeeNo},
};
constexpr Vocabulary<OutPutDataType> kOutputDataTypes{kOutputDataWords, "OutputDataType"};

constexpr Word<StairsOutPutDataType> kStairsOutputDataWords[] = {
    {"floorNumber", StairsOutPutDataType::kFloorNumber},
    {"cardNo", StairsOutPutDataType::kCardNo},
};
constexpr Vocabulary<StairsOutPutDataType> kStairsOutputDataTypes{kStairsOutputDataWords,
                                                                  "StairsOutputDataType"};

/// Replaces a list by an element's options, even by none. The element counts when it has an
/// attribute for options, whether or not any of its words is known.
template <class T>
auto WordsInto(std::vector<T>& values, const Vocabulary<T>& vocabulary, Where where) {
  return [&values, &vocabulary, where](xmlNode* element) {
    OptElement<std::string> words;
    words.ParseProp(element);
    vocabulary.Convert(values, words.opt, where);
    return words.present;
  };
}

}  // namespace

void RS232Entry::Parse(xmlNode* first) {
  const Where where = Where::current();
  xml::Siblings(first, present)
      .Visit("baudRate", WordsInto(baudRate, kBaudRates, where))
      .Visit("dataBit", WordsInto(dataBit, kDataBits, where))
      .Visit("stopBit", WordsInto(stopBit, kStopBits, where))
      .Visit("parity", WordsInto(parity, kParities, where))
      .Visit("flowcontrol", WordsInto(flowcontrol, kFlowcontrols, where))
      .Visit("workMode", WordsInto(workMode, kWorkModes, where));
}

void RS232::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("RS232Num", rs232Num)
      .Each("RS232Entry", rs232Entry, xml::kSkipChildless);
}

void RS485Entry::Parse(xmlNode* first) {
  const Where where = Where::current();
  xml::Siblings(first, present)
      .Visit("baudRate", WordsInto(baudRate, kBaudRates, where))
      .Visit("dataBit", WordsInto(dataBit, kDataBits, where))
      .Visit("stopBit", WordsInto(stopBit, kStopBits, where))
      .Visit("parity", WordsInto(parity, kParities, where))
      .Visit("flowcontrol", WordsInto(flowcontrol, kFlowcontrols, where))
      .Read("decoderAddress", decoderAddress)
      .Visit("duplex", WordsInto(duplex, kDuplexModes, where))
      .Visit("workMode", WordsInto(workMode, kWorkModes, where))
      .Visit("mode", WordsInto(mode, kConModes, where))
      .Visit("outputDataType", WordsInto(outputDataType, kOutputDataTypes, where))
      .Visit("stairsOutputDataType", WordsInto(stairsOutputDataType, kStairsOutputDataTypes, where))
      .Read("address", address);
}

void RS485::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("RS485Num", rs485Num)
      .Each("RS485Entry", rs485Entry, xml::kSkipChildless);
}

void SerialAbility::Parse(const std::string& text) {
  xml::ReadDocument(text, "SerialAbility", [&](xmlNode* root) {
    xml::Siblings(root->children, present).Read("RS232", rs232).Read("RS485", rs485);
  });
}

bool SerialAbility::GetSerialAbility(SerialAbility& out, unsigned int& error, int userId,
                                     const std::string& part) const {
  return request::Fetch(out, error, userId, request::AbilityElement(17, "SerialAbility", part),
                        {.buffer = {.step = 8192, .limit = 81920},
                         .errors = request::kExtendedErrors,
                         .atLimit = request::DebugAndLog("CCapabilityApp::GetSerialAbility")});
}

}  // namespace Orvane
