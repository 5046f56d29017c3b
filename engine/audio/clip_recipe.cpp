/*
 * Turns JSON text into tone tracks, checking each field before it is kept. Control runs from
 * ParseClipRecipes through ReadRecipe and ReadTrack to either ReadNotes or ReadMelody, and both of
 * those end in the same ToneNote form of Hz and seconds, so the synth need not know which one the
 * entry used. A reader that meets a bad value fills the shared Fault through Fail and returns
 * false. The first false travels straight back to ParseClipRecipes, which logs it and drops that
 * entry alone.
 */
#include "engine/audio/clip_recipe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/log/log.h"
#include "engine/json/json_reader.h"

namespace engine {

// Adds up in double, so that a long list of float durations gathers little rounding error. A track
// without notes gives 0.
double ToneTrack::Seconds() const {
  double total = 0.0;
  for (const ToneNote& n : notes) total += n.seconds;
  return total;
}

// Tracks sound together from time zero, so lengths are not added: tracks of 2 s and 3 s make a
// clip of 3 s.
double ClipRecipe::Seconds() const {
  double longest = 0.0;
  for (const ToneTrack& t : tracks) longest = std::max(longest, t.Seconds());
  return longest;
}

// Counts semitones from A4, which is number 69. For "F#4" the letter gives 5, the sharp makes it
// 6, the octave adds 12 * 5, and 66 is three semitones below A4: 440 * 2^(-3/12), about 370 Hz.
float NoteFrequency(std::string_view name) {
  // This length check also makes the reads of name[0] and name[1] below valid.
  if (name.size() < 2 || name.size() > 3) return 0.0f;
  static constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  const char letter = name[0];
  if (letter < 'A' || letter > 'G') return 0.0f;
  int semitone = kSemitoneOfLetter[letter - 'A'];
  size_t at = 1;
  if (name[at] == '#') {
    ++semitone;
    ++at;
  } else if (name[at] == 'b') {
    // May go to -1, and a sharp may reach 12. Neither is wrapped, because the sum below carries it
    // into the next octave: "Cb4" becomes 59, the same as "B3".
    --semitone;
    ++at;
  }
  // The octave digit must be the last character. For "C#" `at` is already 2, so the length test
  // fails first and name[at] is not read past the end.
  if (at + 1 != name.size() || name[at] < '0' || name[at] > '9') return 0.0f;
  const int octave = name[at] - '0';
  const int midi = 12 * (octave + 1) + semitone;
  return static_cast<float>(440.0 * std::pow(2.0, (midi - 69) / 12.0));
}

namespace {

// Half the sample rate is the highest frequency that samples can carry; a tone above it would fold
// back to a lower pitch.
constexpr float kNyquist = AudioClip::kSampleRate / 2.0f;

// What went wrong in one entry: the field's path and why.
struct Fault {
  std::string field;
  std::string reason;
};

// Returns false in every case, so that a reader can record the fault and leave in one statement.
bool Fail(Fault& fault, std::string field, std::string reason) {
  fault = {std::move(field), std::move(reason)};
  return false;
}

// Accepts lo..hi, with `lo` itself refused when `loOpen` is set. `out` is written only on success.
bool ReadNumber(const JsonValue& value, const std::string& field, float lo, float hi, bool loOpen, float& out,
                Fault& fault) {
  std::string error;
  std::optional<float> v = ReadFloat(value, &error);
  if (!v) return Fail(fault, field, error.empty() ? "expected a number" : error);
  // NaN compares false with everything and would pass the range tests, so finiteness is tested on
  // its own.
  if (!std::isfinite(*v) || *v > hi || *v < lo || (loOpen && *v == lo)) {
    char range[96];
    // Reads like "expected a number in (0, 30], got ...". A long value is cut to fit the buffer,
    // and the text stays terminated.
    std::snprintf(range, sizeof range, "expected a number in %s%g, %g], got %s", loOpen ? "(" : "[",
                  static_cast<double>(lo), static_cast<double>(hi), DescribeJson(value).c_str());
    return Fail(fault, field, range);
  }
  out = *v;
  return true;
}

// The match is exact and case-sensitive: "Sine" ends in the same fault as a value that is not a
// string.
bool ReadWave(const JsonValue& value, const std::string& field, Waveform& out, Fault& fault) {
  static constexpr std::pair<std::string_view, Waveform> kWaves[] = {{"sine", Waveform::Sine},
                                                                     {"square", Waveform::Square},
                                                                     {"triangle", Waveform::Triangle},
                                                                     {"saw", Waveform::Saw},
                                                                     {"noise", Waveform::Noise}};
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    for (const auto& [name, wave] : kWaves)
      if (text == name) {
        out = wave;
        return true;
      }
  }
  return Fail(fault, field, "expected one of sine, square, triangle, saw, noise, got " + DescribeJson(value));
}

// Zero is refused because a startHz of 0 is what marks a rest.
bool ReadFrequency(const JsonValue& value, const std::string& field, ToneNote& note, Fault& fault) {
  if (value.is_array()) {
    if (value.size() != 2) return Fail(fault, field, "a sweep is [start Hz, end Hz]");
    return ReadNumber(value[0], field + "[0]", 0.0f, kNyquist, true, note.startHz, fault) &&
           ReadNumber(value[1], field + "[1]", 0.0f, kNyquist, true, note.endHz, fault);
  }
  if (!ReadNumber(value, field, 0.0f, kNyquist, true, note.startHz, fault)) return false;
  // Equal ends give the synth a ratio of 1, which is a steady tone.
  note.endHz = note.startHz;
  return true;
}

// Notes are appended as they pass, so a failure can leave `track` half filled; ReadRecipe then
// returns before it stores that track.
bool ReadNotes(const JsonValue& value, const std::string& field, ToneTrack& track, Fault& fault) {
  if (!value.is_array() || value.empty()) return Fail(fault, field, "expected a non-empty list of notes");
  for (size_t i = 0; i < value.size(); ++i) {
    const std::string at = field + "[" + std::to_string(i) + "]";
    const JsonValue& item = value[i];
    if (!item.is_object()) return Fail(fault, at, "expected {\"freq\", \"duration\"} or {\"rest\"}");
    // Starts at 0 Hz, so the rest branch has only the length to fill in.
    ToneNote note;
    if (item.contains("rest")) {
      if (item.size() != 1) return Fail(fault, at, "a rest has only the field \"rest\"");
      if (!ReadNumber(item["rest"], at + ".rest", 0.0f, kMaxNoteSeconds, true, note.seconds, fault)) return false;
    } else {
      // Unknown keys are looked for before missing ones, so a misspelt "duration" is reported
      // under the name that was typed.
      for (const auto& [key, v] : item.items())
        if (key != "freq" && key != "duration") return Fail(fault, at + "." + key, "unknown field");
      if (!item.contains("freq")) return Fail(fault, at + ".freq", "missing");
      if (!item.contains("duration")) return Fail(fault, at + ".duration", "missing");
      if (!ReadFrequency(item["freq"], at + ".freq", note, fault)) return false;
      if (!ReadNumber(item["duration"], at + ".duration", 0.0f, kMaxNoteSeconds, true, note.seconds, fault))
        return false;
    }
    track.notes.push_back(note);
  }
  return true;
}

// Needs a tempo above zero, which ReadTrack checks before calling, since the tempo is a divisor
// here.
bool ReadMelody(const JsonValue& value, const std::string& field, float tempo, ToneTrack& track, Fault& fault) {
  if (!value.is_array() || value.empty()) return Fail(fault, field, "expected a non-empty list of [note, beats]");
  const float secondsPerBeat = 60.0f / tempo;
  for (size_t i = 0; i < value.size(); ++i) {
    const std::string at = field + "[" + std::to_string(i) + "]";
    const JsonValue& item = value[i];
    if (!item.is_array() || item.size() != 2 || !item[0].is_string())
      return Fail(fault, at, "expected [note name or \"-\", beats], got " + DescribeJson(item));
    const std::string& pitch = item[0].get_ref<const std::string&>();
    ToneNote note;
    // For "-" the note keeps its 0 Hz and so becomes a rest.
    if (pitch != "-") {
      note.startHz = note.endHz = NoteFrequency(pitch);
      // NoteFrequency answers 0 for a bad name; the upper bound holds named notes to the same
      // ceiling as "freq".
      if (note.startHz <= 0.0f || note.startHz > kNyquist)
        return Fail(fault, at + "[0]", "expected a note name such as \"C5\", \"F#4\" or \"Bb3\", got \"" + pitch + "\"");
    }
    float beats = 0.0f;
    // The limit on seconds is turned into beats, the unit the value is written in: at tempo 120 a
    // beat lasts 0.5 s, so 30 s allows 60 beats.
    if (!ReadNumber(item[1], at + "[1]", 0.0f, kMaxNoteSeconds / secondsPerBeat, true, beats, fault)) return false;
    note.seconds = beats * secondsPerBeat;
    track.notes.push_back(note);
  }
  return true;
}

// One track's fields. `tempo` is 0 when the entry gives none.
bool ReadTrack(const JsonValue& entry, const std::string& prefix, bool isMain, float tempo, ToneTrack& track,
               Fault& fault) {
  for (const auto& [key, v] : entry.items()) {
    const bool trackField = key == "wave" || key == "volume" || key == "attack" || key == "decay" ||
                            key == "notes" || key == "melody";
    const bool mainField = key == "tempo" || key == "layers";
    // Layers may hold neither "tempo" nor "layers", so they cannot nest and they use the tempo
    // passed in.
    if (!trackField && !(isMain && mainField)) return Fail(fault, prefix + key, "unknown field");
  }
  if (!entry.contains("wave")) return Fail(fault, prefix + "wave", "missing");
  if (!ReadWave(entry["wave"], prefix + "wave", track.wave, fault)) return false;
  // An absent optional field leaves the default from ToneTrack in place. Zero is allowed for these
  // three; the envelope skips an attack or decay of 0.
  if (entry.contains("volume") && !ReadNumber(entry["volume"], prefix + "volume", 0.0f, 1.0f, false, track.volume, fault))
    return false;
  if (entry.contains("attack") &&
      !ReadNumber(entry["attack"], prefix + "attack", 0.0f, kMaxNoteSeconds, false, track.attack, fault))
    return false;
  if (entry.contains("decay") &&
      !ReadNumber(entry["decay"], prefix + "decay", 0.0f, kMaxNoteSeconds, false, track.decay, fault))
    return false;

  const bool hasNotes = entry.contains("notes");
  const bool hasMelody = entry.contains("melody");
  // Equal flags mean that both were given or neither was.
  if (hasNotes == hasMelody) return Fail(fault, prefix + "notes", "give exactly one of \"notes\" and \"melody\"");
  if (hasNotes) return ReadNotes(entry["notes"], prefix + "notes", track, fault);
  if (tempo <= 0.0f) return Fail(fault, prefix + "tempo", "a melody needs a tempo");
  return ReadMelody(entry["melody"], prefix + "melody", tempo, track, fault);
}

bool ReadRecipe(const JsonValue& entry, ClipRecipe& recipe, Fault& fault) {
  if (!entry.is_object()) return Fail(fault, "(entry)", "expected an object, got " + DescribeJson(entry));
  // Read before any track, because the main track and the layers all need it. Zero stays free to
  // mean "not given", since the range check refuses it as input.
  float tempo = 0.0f;
  if (entry.contains("tempo") && !ReadNumber(entry["tempo"], "tempo", 0.0f, kMaxTempo, true, tempo, fault))
    return false;
  ToneTrack main;
  if (!ReadTrack(entry, "", true, tempo, main, fault)) return false;
  // The main track must go in first: the length check below takes index 0 for it and i - 1 for a
  // layer.
  recipe.tracks.push_back(std::move(main));
  if (entry.contains("layers")) {
    const JsonValue& layers = entry["layers"];
    if (!layers.is_array()) return Fail(fault, "layers", "expected a list of tracks");
    for (size_t i = 0; i < layers.size(); ++i) {
      const std::string prefix = "layers[" + std::to_string(i) + "].";
      // The prefix ends in a dot for joining field names; here the dot is cut off to name the
      // layer itself.
      if (!layers[i].is_object()) return Fail(fault, prefix.substr(0, prefix.size() - 1), "expected an object");
      ToneTrack layer;
      if (!ReadTrack(layers[i], prefix, false, tempo, layer, fault)) return false;
      recipe.tracks.push_back(std::move(layer));
    }
  }
  // The limit on one note does not bound their sum: five notes of 30 s each pass, yet make 150 s,
  // over the 120 s allowed.
  for (size_t i = 0; i < recipe.tracks.size(); ++i)
    if (recipe.tracks[i].Seconds() > kMaxClipSeconds)
      return Fail(fault, i == 0 ? std::string("notes") : "layers[" + std::to_string(i - 1) + "]",
                  "longer than " + std::to_string(static_cast<int>(kMaxClipSeconds)) + " s");
  return true;
}

}  // namespace

// Text that does not parse, or whose top level is not an object, gives an empty list and one log
// line.
std::vector<ClipRecipe> ParseClipRecipes(std::string_view text, std::string_view sourceName) {
  std::vector<ClipRecipe> recipes;
  std::string error;
  std::optional<JsonValue> doc = ParseJson(text, &error);
  if (!doc) {
    LogError("Audio clips in " + std::string(sourceName) + ": not valid JSON (" + error + "); no clip loaded");
    return recipes;
  }
  if (!doc->is_object()) {
    LogError("Audio clips in " + std::string(sourceName) + ": expected an object of clip name -> recipe");
    return recipes;
  }
  for (const auto& [name, entry] : doc->items()) {
    // Fresh for each entry, so tracks read before a fault do not leak into the next recipe.
    ClipRecipe recipe;
    recipe.name = name;
    Fault fault;
    if (name.empty()) {
      LogError("Audio clips in " + std::string(sourceName) + ": a clip with an empty name; skipped");
    } else if (ReadRecipe(entry, recipe, fault)) {
      recipes.push_back(std::move(recipe));
    } else {
      LogError("Audio clip '" + name + "' in " + std::string(sourceName) + ": field '" + fault.field + "': " +
               fault.reason + "; skipped");
    }
  }
  return recipes;
}

}  // namespace engine
