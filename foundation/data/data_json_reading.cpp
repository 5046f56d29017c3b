/*
 * Decodes JSON values into the foundation's typed data and notes each problem in a Report under
 * the path where it occurred, so that one run can list many mistakes. An ObjectReader wraps one
 * JSON object; its typed reads fetch a value through Member, convert it, and write the target only
 * when that works. Lists go through ArrayOf, which pairs elements with their paths, while
 * ReadGameItem and ReadAttribute build nested readers on the same Report. Readers and ArrayOf
 * results hold pointers into the parsed document, so the document and the Report must outlive
 * them.
 */
#include "foundation/data/data_json_reading.h"

#include <algorithm>
#include <cstring>

#include "engine/log/log.h"
#include "foundation/data/number_text.h"

namespace data_json {
namespace {

std::string Index(const std::string& path, size_t i) { return path + "[" + FormatInt(static_cast<int64_t>(i)) + "]"; }

// An enum given by number (within [0, count)) or by one of its names.
template <typename Enum, typename NameOf>
bool ReadEnum(const JsonValue& value, const std::string& path, Report& report, int count, NameOf nameOf,
              const char* what, Enum& out) {
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    // Names are compared exactly, including case, and the first match wins. A number written as a
    // string, such as "3", is looked up as a name and not converted.
    for (int i = 0; i < count; ++i) {
      if (text == nameOf(static_cast<Enum>(i))) {
        out = static_cast<Enum>(i);
        return true;
      }
    }
    report.Error(path, std::string("'") + text + "' is not " + what);
    return false;
  }
  std::string why;
  auto number = engine::ReadInt32(value, &why);
  if (!number) {
    report.Error(path, std::string("expected ") + what + " (a name or a number): " + why);
    return false;
  }
  // The numeric form must fall in [0, count), because the cast below would otherwise produce an
  // enum value with no enumerator behind it. With a count of 5, 4 passes while 5 and -1 are
  // reported, and `out` keeps its old value.
  if (*number < 0 || *number >= count) {
    report.Error(path, FormatInt(*number) + " is not " + what);
    return false;
  }
  out = static_cast<Enum>(*number);
  return true;
}

}  // namespace

// Stores only the address of `value`, and only when it is an object. Otherwise object_ stays null,
// which ok() exposes and Member tests, so a failed reader adds this single error and not one more
// for each field.
ObjectReader::ObjectReader(const JsonValue& value, std::string path, Report& report)
    : path_(std::move(path)), report_(&report) {
  if (value.is_object())
    object_ = &value;
  else
    report.Error(path_.empty() ? "(top level)" : path_, "expected an object, got " + engine::DescribeJson(value));
}

const JsonValue* ObjectReader::Member(const std::string& key, Need need) const {
  if (!object_) return nullptr;
  // A key that is present with a JSON null still counts as found; it is the typed read that then
  // rejects it. Only an absent key takes the "missing" branch.
  auto it = object_->find(key);
  if (it == object_->end()) {
    if (need == Need::Required) report_->Error(PathOf(key), "missing");
    return nullptr;
  }
  return &*it;
}

// Unknown keys are warnings, so they neither make ReadGameItem fail nor make Decode throw. A key
// newly read by a decoder must also be added to the list it passes here, or valid data will draw
// warnings.
void ObjectReader::WarnUnknownKeys(std::initializer_list<const char*> known) const {
  if (!object_) return;
  for (auto it = object_->begin(); it != object_->end(); ++it) {
    const std::string& key = it.key();
    const bool isKnown = std::any_of(known.begin(), known.end(), [&](const char* k) { return key == k; });
    if (!isKnown) report_->Warning(PathOf(key), "unknown key, ignored");
  }
}

// Optional excuses only an absent key. A value that is present but cannot be converted is an error
// under either Need, and `out` then keeps what the caller put there. The other scalar reads follow
// the same pattern.
void ObjectReader::Int(const std::string& key, int32_t& out, Need need) const {
  const JsonValue* v = Member(key, need);
  if (!v) return;
  std::string why;
  if (auto n = engine::ReadInt32(*v, &why))
    out = *n;
  else
    report_->Error(PathOf(key), why);
}

void ObjectReader::Int64(const std::string& key, int64_t& out, Need need) const {
  const JsonValue* v = Member(key, need);
  if (!v) return;
  std::string why;
  if (auto n = engine::ReadInt64(*v, &why))
    out = *n;
  else
    report_->Error(PathOf(key), why);
}

void ObjectReader::Float(const std::string& key, float& out, Need need) const {
  const JsonValue* v = Member(key, need);
  if (!v) return;
  std::string why;
  if (auto f = engine::ReadFloat(*v, &why))
    out = *f;
  else
    report_->Error(PathOf(key), why);
}

void ObjectReader::String(const std::string& key, std::string& out, Need need) const {
  const JsonValue* v = Member(key, need);
  if (!v) return;
  if (v->is_string())
    out = v->get<std::string>();
  else
    report_->Error(PathOf(key), "expected a string, got " + engine::DescribeJson(*v));
}

// Collects into a local list so that the target is replaced in one go. Bad elements are reported
// under their own index and skipped, which lets the remaining ones still be checked.
void ObjectReader::StringList(const std::string& key, std::vector<std::string>& out, Need need) const {
  std::vector<std::string> list;
  for (const auto& [element, where] : ArrayOf(*this, key, need)) {
    if (element->is_string())
      list.push_back(element->get<std::string>());
    else
      report_->Error(where, "expected a string, got " + engine::DescribeJson(*element));
  }
  // Asks again whether the key exists, as Optional so that a missing required key is not reported
  // twice. An absent key leaves `out` with its defaults; a present one replaces it, even with an
  // empty list.
  if (Member(key, Need::Optional)) out = std::move(list);
}

void ObjectReader::Key(const std::string& key, ItemKey& out, Need need) const {
  if (const JsonValue* v = Member(key, need)) ReadItemKey(*v, PathOf(key), *report_, out);
}

void ObjectReader::Item(const std::string& key, GameItem& out, Need need) const {
  if (const JsonValue* v = Member(key, need)) ReadGameItem(*v, PathOf(key), *report_, out);
}

void ObjectReader::ItemList(const std::string& key, std::vector<GameItem>& out, Need need) const {
  std::vector<GameItem> list;
  for (const auto& [element, where] : ArrayOf(*this, key, need)) {
    // The Gold item with amount 0 is just a starting value: ReadGameItem overwrites it on success,
    // and on failure it is not added to the list.
    GameItem item(ItemKey::Gold, 0);
    if (ReadGameItem(*element, where, *report_, item)) list.push_back(item);
  }
  if (Member(key, Need::Optional)) out = std::move(list);
}

void ObjectReader::FloatList(const std::string& key, std::vector<float>& out, Need need) const {
  std::vector<float> list;
  for (const auto& [element, where] : ArrayOf(*this, key, need)) {
    std::string why;
    if (auto f = engine::ReadFloat(*element, &why))
      list.push_back(*f);
    else
      report_->Error(where, why);
  }
  // Same rule as in StringList: replace the target only when the key is present, without a second
  // "missing" error.
  if (Member(key, Need::Optional)) out = std::move(list);
}

void ObjectReader::AttributeSet(const std::string& key, Attribute& out, Need need) const {
  if (const JsonValue* v = Member(key, need)) ReadAttribute(*v, PathOf(key), *report_, out);
}

// The pointers refer to elements inside the reader's document and are not copies, so they must not
// be used once that document is gone or changed. For a nested reader at "entries[2]" and key
// "icons", the first element gets the path "entries[2].icons[0]".
std::vector<std::pair<const JsonValue*, std::string>> ArrayOf(const ObjectReader& reader, const std::string& key,
                                                              Need need) {
  std::vector<std::pair<const JsonValue*, std::string>> out;
  const JsonValue* v = reader.Member(key, need);
  if (!v) return out;
  const std::string path = reader.PathOf(key);
  if (!v->is_array()) {
    reader.report().Error(path, "expected a list, got " + engine::DescribeJson(*v));
    return out;
  }
  for (size_t i = 0; i < v->size(); ++i) out.emplace_back(&(*v)[i], Index(path, i));
  return out;
}

bool ReadItemKey(const JsonValue& value, const std::string& path, Report& report, ItemKey& out) {
  return ReadEnum<ItemKey>(value, path, report, kItemKeyCount, ItemKeyName, "an item kind", out);
}

bool ReadAttributeKind(const JsonValue& value, const std::string& path, Report& report, IAttribute& out) {
  return ReadEnum<IAttribute>(value, path, report, kAttributeKindCount,
                              [](IAttribute kind) { return std::string(AttributeName(kind)); }, "an attribute kind",
                              out);
}

bool ReadGameItem(const JsonValue& value, const std::string& path, Report& report, GameItem& out) {
  ObjectReader reader(value, path, report);
  if (!reader.ok()) return false;
  reader.WarnUnknownKeys({"key", "amount"});
  // The field reads return nothing, so success is judged by whether the error count grew.
  // Comparing with the count at entry, and not with zero, keeps earlier problems elsewhere in the
  // document from failing this item.
  const size_t before = report.errors.size();
  GameItem item(ItemKey::Gold, 0);
  reader.Key("key", item.key);
  reader.Int64("amount", item.amount);
  if (report.errors.size() != before) return false;
  // Assigned only after both fields were read, so the caller never receives a new key combined
  // with an old amount.
  out = item;
  return true;
}

bool ReadAttribute(const JsonValue& value, const std::string& path, Report& report, Attribute& out) {
  ObjectReader reader(value, path, report);
  if (!reader.ok()) return false;
  reader.WarnUnknownKeys({"data"});
  const size_t before = report.errors.size();
  Attribute set;
  for (const auto& [element, where] : ArrayOf(reader, "data")) {
    ObjectReader item(*element, where, report);
    // Skips an element that is not an object but goes on with the rest, so that their problems are
    // reported too.
    if (!item.ok()) continue;
    item.WarnUnknownKeys({"atributeID", "value"});
    IAttribute kind = IAttribute::NONE;
    float v = 0.0f;
    if (const JsonValue* id = item.Member("atributeID")) ReadAttributeKind(*id, item.PathOf("atributeID"), report, kind);
    item.Float("value", v);
    // Appended even when the kind or value failed to read; the count check below then discards the
    // whole set. An empty "data" list is no error and yields a set without items.
    set.data.emplace_back(kind, v);
  }
  if (report.errors.size() != before) return false;
  out = std::move(set);
  return true;
}

std::optional<JsonValue> ParseDocument(const std::string& text, Report& report) {
  std::string why;
  auto document = engine::ParseJson(text, &why);
  if (!document) report.Error("(document)", "not readable as JSON: " + why);
  return document;
}

void LogReport(const Report& report, const std::string& origin) {
  for (const auto& w : report.warnings) engine::LogWarning(origin + ": " + w);
  for (const auto& e : report.errors) engine::LogError(origin + ": " + e);
}

}  // namespace data_json
