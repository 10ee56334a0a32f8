// read_once NAME ENTRIES reads one document, for an instruction counter to watch `Measured`.
// Without arguments it lists the names.

#include <iostream>

#include "Documents.h"

using Orvane::bench::Document;

extern "C" [[gnu::noinline]] std::size_t Measured(const Document& document,
                                                  const std::string& text) {
  return document.read(text);
}

int main(int argc, char** argv) {
  for (const Document& document : Orvane::bench::Documents()) {
    if (argc != 3) {
      std::cout << document.name << '\n';
    } else if (std::string_view(argv[1]) == document.name) {
      const int entries = std::stoi(argv[2]);
      document.read(document.make(1));  // Leaves out what only a first call costs.
      return Measured(document, document.make(entries)) == static_cast<std::size_t>(entries) ? 0
                                                                                             : 1;
    }
  }
  return argc == 3 ? 1 : 0;
}
