// The --script reader on any text: a script it accepts keeps its promises (steps in frame order,
// points on the canvas, the last frame after every step); one it refuses says where and why.
#include "engine/platform/input_script.h"
#include "fuzz/fuzz_target.h"

namespace fuzz {

int FuzzInputScript(const uint8_t* data, size_t size) {
  const engine::InputScriptReading reading = engine::ParseInputScript(Text(data, size), "fuzz.txt");
  if (!reading.script) {
    Check(reading.error.rfind("fuzz.txt", 0) == 0, "a refused script does not name its file: " + reading.error);
    return 0;
  }
  const engine::InputScript& script = *reading.script;
  int64_t previous = -1;
  for (const engine::ScriptStep& step : script.steps) {
    Check(step.frame >= 0 && step.frame >= previous, "the steps are not in frame order");
    previous = step.frame;
    Check(step.lastFrame() <= script.lastFrame, "a step acts after the script's last frame");
    for (engine::Vector2 point : {step.from, step.to})
      Check(point.x >= 0.0f && point.y >= 0.0f && point.x <= engine::kScriptCanvasSize.x &&
                point.y <= engine::kScriptCanvasSize.y,
            "a point off the canvas was accepted");
  }
  return 0;
}

}  // namespace fuzz
