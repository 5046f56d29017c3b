#pragma once
// Reading the foundation's data files: typed fields with the path of every problem. Internal to
// the few files that decode data (it pulls in the JSON library); include it nowhere else.
//
// Enum fields take the number or the enumerator's name ("Gold", "CRIT_DMG").
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/json/json_reader.h"
#include "foundation/data/attribute.h"
#include "foundation/data/game_item.h"
#include "foundation/data/number_text.h"

namespace data_json {

using engine::JsonValue;

// Problems found while reading, each "where: what".
struct Report {
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  void Error(const std::string& where, const std::string& what) { errors.push_back(where + ": " + what); }
  void Warning(const std::string& where, const std::string& what) { warnings.push_back(where + ": " + what); }
};

enum class Need { Required, Optional };

// One JSON object being read, with its path for messages. Reads of a missing key report an
// error when required and leave the target unchanged.
class ObjectReader {
 public:
  // Reports an error when `value` is not an object; every read then does nothing.
  ObjectReader(const JsonValue& value, std::string path, Report& report);

  bool ok() const { return object_ != nullptr; }
  const std::string& path() const { return path_; }
  std::string PathOf(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }
  // The member, or null (with an error when required).
  const JsonValue* Member(const std::string& key, Need need = Need::Required) const;
  // Warns about keys not in the list (a misspelt key would otherwise be silently ignored).
  void WarnUnknownKeys(std::initializer_list<const char*> known) const;

  void Int(const std::string& key, int32_t& out, Need need = Need::Required) const;
  void Int64(const std::string& key, int64_t& out, Need need = Need::Required) const;
  void Float(const std::string& key, float& out, Need need = Need::Required) const;
  void String(const std::string& key, std::string& out, Need need = Need::Required) const;
  void StringList(const std::string& key, std::vector<std::string>& out, Need need = Need::Required) const;
  void Key(const std::string& key, ItemKey& out, Need need = Need::Required) const;
  void Item(const std::string& key, GameItem& out, Need need = Need::Required) const;
  void ItemList(const std::string& key, std::vector<GameItem>& out, Need need = Need::Required) const;
  void FloatList(const std::string& key, std::vector<float>& out, Need need = Need::Required) const;
  void AttributeSet(const std::string& key, Attribute& out, Need need = Need::Required) const;

  Report& report() const { return *report_; }

 private:
  const JsonValue* object_ = nullptr;
  std::string path_;
  Report* report_;
};

// The elements of an array member, each with its path ("list[3]"); empty (with an error when
// required) when missing or not an array.
std::vector<std::pair<const JsonValue*, std::string>> ArrayOf(const ObjectReader& reader, const std::string& key,
                                                              Need need = Need::Required);

bool ReadItemKey(const JsonValue& value, const std::string& path, Report& report, ItemKey& out);
bool ReadAttributeKind(const JsonValue& value, const std::string& path, Report& report, IAttribute& out);
bool ReadGameItem(const JsonValue& value, const std::string& path, Report& report, GameItem& out);
bool ReadAttribute(const JsonValue& value, const std::string& path, Report& report, Attribute& out);

// Parses the whole text; on failure reports the reason at "(document)" and returns null.
std::optional<JsonValue> ParseDocument(const std::string& text, Report& report);

// Logs the warnings, then the errors, each prefixed with `origin`.
void LogReport(const Report& report, const std::string& origin);

// An asset decoder's body: runs `read` on the document's top-level object, logs the report with
// "<what> '<path>'" and throws std::runtime_error naming the count when it has errors.
template <typename T, typename Read>
std::shared_ptr<T> Decode(const std::string& text, const std::string& path, const char* what, Read read) {
  Report report;
  auto out = std::make_shared<T>();
  if (auto document = ParseDocument(text, report)) {
    ObjectReader root(*document, "", report);
    if (root.ok()) read(root, *out);
  }
  LogReport(report, std::string(what) + " '" + path + "'");
  if (!report.errors.empty())
    throw std::runtime_error(FormatInt(static_cast<int64_t>(report.errors.size())) + " problem(s), each logged above");
  return out;
}

}  // namespace data_json
