// Feeds arbitrary bytes to the project-document reader: whatever the input, it must either
// return a building that passed its checks or refuse the document, never crash or leak.
#include <cstddef>
#include <cstdint>
#include <span>

#include "model/DOptionen.h"
#include "model/Haus.h"
#include "model/Projektdokument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  DOptionen optionen;
  auto haus = Projektdokument::Lese(std::span<const std::uint8_t>(data, size), optionen);
  if (haus && !Projektdokument::Pruefe(*haus)) __builtin_trap();
  if (haus) {
    // A document that was accepted can be worked with: copied, written and read again.
    Haus kopie(*haus);
    const auto bytes = Projektdokument::Schreibe(kopie, optionen);
    if (!Projektdokument::Lese(bytes, optionen)) __builtin_trap();
  }
  return 0;
}
