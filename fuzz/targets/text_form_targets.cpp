// The date-time forms a save may hold and the command line, on any bytes.
#include <string>
#include <vector>

#include "app/options.h"
#include "engine/time/date_time.h"
#include "fuzz/fuzz_target.h"

namespace fuzz {

int FuzzDateTime(const uint8_t* data, size_t size) {
  const std::string_view text = Text(data, size);
  if (auto exact = engine::DateTime::ParseRoundTrip(text)) {
    const std::string written = exact->ToRoundTripString();
    auto back = engine::DateTime::ParseRoundTrip(written);
    Check(back && back->IdenticalTo(*exact), "a round-trip date-time does not read back as itself: " + written);
  }
  if (auto lenient = engine::DateTime::ParseLenient(text)) {
    const std::string login = engine::DateTime::FormatLoginTime(*lenient);
    Check(engine::DateTime::ParseLenient(login).has_value(), "the login form written does not read back: " + login);
  }
  return 0;
}

int FuzzCommandLine(const uint8_t* data, size_t size) {
  // Arguments separated by NUL bytes, as the system hands them over.
  std::vector<std::string> args(1);
  for (char c : Text(data, size)) {
    if (c == '\0')
      args.emplace_back();
    else
      args.back() += c;
  }
  const app::ParseResult result = app::ParseOptions(args);
  Check(result.options.has_value() || result.help || !result.error.empty(), "a refused command line gives no reason");
  return 0;
}

}  // namespace fuzz
