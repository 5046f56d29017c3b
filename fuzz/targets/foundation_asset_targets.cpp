// The decoders of the foundation's data assets (the character, the item catalogue, the gear
// catalogue) on any text: a file is decoded or refused with std::runtime_error after its problems
// are logged; nothing else escapes, and nothing crashes.
#include <stdexcept>

#include "foundation/data/foundation_assets.h"
#include "fuzz/fuzz_target.h"

namespace fuzz {
namespace {

template <typename Decode>
void DecodeOrRefuse(const uint8_t* data, size_t size, Decode decode) {
  try {
    Check(decode(std::string(Text(data, size)), std::string("fuzz.json")) != nullptr, "a decoder gave nothing without refusing");
  } catch (const std::runtime_error&) {
    // Refused; the problems are in the log.
  }
}

}  // namespace

int FuzzCharacterAssets(const uint8_t* data, size_t size) {
  DecodeOrRefuse(data, size, DecodeCharacterAsset);
  return 0;
}

int FuzzItemCatalogue(const uint8_t* data, size_t size) {
  DecodeOrRefuse(data, size, DecodeInventory);
  return 0;
}

int FuzzGearCatalogue(const uint8_t* data, size_t size) {
  DecodeOrRefuse(data, size, DecodeGearCatalogue);
  return 0;
}

}  // namespace fuzz
