/*
 * Reads the settings window's two web addresses from a JSON resource. LoadSettingsLinks registers
 * DecodeLinks before it asks for the resource, since the loader needs the decoder to build a
 * SettingsLinks from the text.
 */
#include "home/settings_links.h"

#include <memory>
#include <stdexcept>

#include "engine/assets/asset_loader.h"
#include "engine/log/log.h"
#include "engine/json/json_reader.h"

namespace {

// ReadString gives no text and no error for a JSON null, so an empty error is reported as "null".
std::string ReadLink(const engine::JsonValue& doc, const char* key) {
  auto it = doc.find(key);
  if (it == doc.end()) throw std::runtime_error(std::string("missing \"") + key + "\"");
  std::string error;
  std::optional<std::string> text = engine::ReadString(*it, &error);
  if (!text) throw std::runtime_error(std::string("\"") + key + "\": " + (error.empty() ? "null" : error));
  return *text;
}

// Both keys are required: if either fails, the exception discards the whole result, so one address
// is never returned without the other.
std::shared_ptr<SettingsLinks> DecodeLinks(const std::string& text, const std::string&) {
  std::string error;
  std::optional<engine::JsonValue> doc = engine::ParseJson(text, &error);
  if (!doc) throw std::runtime_error(error);
  if (!doc->is_object()) throw std::runtime_error("expected an object");
  auto links = std::make_shared<SettingsLinks>();
  links->policyUrl = ReadLink(*doc, "policyUrl");
  links->termsUrl = ReadLink(*doc, "termsUrl");
  return links;
}

}  // namespace

SettingsLinks LoadSettingsLinks(engine::AssetLoader& loader) {
  loader.RegisterDecoder<SettingsLinks>("SettingsLinks", DecodeLinks);
  if (auto links = loader.LoadResource<SettingsLinks>(SettingsLinks::kResourcePath)) return *links;
  engine::LogError(std::string("Settings: no links at '") + SettingsLinks::kResourcePath +
                   "'; the policy and terms buttons open nothing");
  return {};
}
