#pragma once

#include <string>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// Whether a way of decoding also works through a stream-media server.
struct ORVANE_API SupportMedia {
  explicit SupportMedia(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  bool enable = false;
};

/// Decoding by stream identifier.
struct ORVANE_API SupportStreamIdDec {
  explicit SupportStreamIdDec(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  bool enable = false;
  SupportMedia media;
};

/// Decoding through a dynamic domain name.
struct ORVANE_API SupportDdnsDec {
  explicit SupportDdnsDec(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  bool enable = false;
  OptElement<std::string> ddnsType;
  SupportMedia media;
};

/// Decoding of the zero channel.
struct ORVANE_API SupportZeroChanDec {
  explicit SupportZeroChanDec(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  bool enable = false;
  SupportMedia media;
};

/// The numbers of a decoder's local video inputs, by connector.
struct ORVANE_API InputIndex {
  explicit InputIndex(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement vga;
  MinMaxElement dvi;
  MinMaxElement hdmi;
};

/// Decoding of local video inputs.
struct ORVANE_API SupportLocalInputDec {
  explicit SupportLocalInputDec(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  bool enable = false;
  InputIndex inputIndex;
};

/// The sources that a decoder can decode.
struct ORVANE_API DecoderAbility {
  explicit DecoderAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool GetDecoderAbility(DecoderAbility& out, unsigned int& error, int userId);

  bool present = false;
  SupportStreamIdDec supportStreamIdDec;
  SupportDdnsDec supportDdnsDec;
  SupportZeroChanDec supportZeroChanDec;
  SupportLocalInputDec supportLocalInputDec;
};

}  // namespace Orvane
