#pragma once
// Synth recipes for the game's sounds. No sound files ship: every clip is described in
// data/audio/*.json and generated at start. A file is one JSON object, clip name -> recipe:
//
//   "UI_Button_Click": {
//     "wave": "square",            sine | square | triangle | saw | noise (required)
//     "volume": 0.4,               0..1, default 1
//     "attack": 0.002,             seconds of rise at the start of each note, default 0.005
//     "decay": 0.04,               seconds of fall at the end of each note, default 0.05
//     "notes": [                   effects: one note, a second note, an arpeggio...
//       {"freq": [1800, 1100], "duration": 0.05},   a sweep from 1800 Hz to 1100 Hz
//       {"rest": 0.02},                             silence
//       {"freq": 880, "duration": 0.1}
//     ],
//     "layers": [ { "wave": ..., "notes": ... } ]   optional tracks mixed under the main one
//   }
//   "BGM_Main": {
//     "wave": "triangle", "tempo": 112,            music: beats per minute...
//     "melody": [["E5", 1], ["-", 0.5], ["F#4", 0.5]],   ...and [note name or "-", beats]
//     "layers": [{"wave": "sine", "melody": [["C3", 2]]}]   layers share the tempo
//   }
//
// A track has either "notes" or "melody" (which needs "tempo"). Layers have the track fields
// only. An entry with a bad or unknown field is logged, naming the clip and the field, and
// skipped; the file's other entries still load.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

struct ToneNote {
  float startHz = 0.0f;  // 0 for a rest
  float endHz = 0.0f;
  float seconds = 0.0f;
  bool rest() const { return startHz <= 0.0f; }
};

struct ToneTrack {
  Waveform wave = Waveform::Sine;
  float volume = 1.0f;
  float attack = 0.005f;
  float decay = 0.05f;
  std::vector<ToneNote> notes;
  double Seconds() const;
};

struct ClipRecipe {
  std::string name;
  std::vector<ToneTrack> tracks;  // the main track first, then its layers
  double Seconds() const;  // the longest track
};

// Limits on file input, so that a typo cannot ask for hours of audio.
inline constexpr float kMaxNoteSeconds = 30.0f;
inline constexpr float kMaxClipSeconds = 120.0f;
inline constexpr float kMaxTempo = 600.0f;

// Every good recipe of one file's text, in file order. `sourceName` names the file in messages.
std::vector<ClipRecipe> ParseClipRecipes(std::string_view text, std::string_view sourceName);

// "A4" -> 440 Hz: a letter A-G, an optional '#' or 'b', an octave 0-9. 0 when not a note name.
float NoteFrequency(std::string_view noteName);

}  // namespace engine
