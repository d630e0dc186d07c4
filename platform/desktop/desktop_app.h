#pragma once
// The desktop backend's frame loop around a World: a window (or an
// off-screen context), SDL input fed to the engine, frames paced at the
// engine's target frame rate on the real clock, the 3D scene and the UI
// drawn and the sound brought in line after every step, and the last frame
// kept as a PNG on request.
// Closing the window quits through the engine's quit step.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/desktop/audio_output.h"
#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/scene_renderer.h"
#include "platform/desktop/screenshot.h"
#include "platform/desktop/scripted_window_input.h"
#include "platform/desktop/sdl_input.h"
#include "platform/desktop/ui_painter.h"
#include "platform/desktop/window.h"

namespace plat {
class World;
}

namespace plat::desktop {

struct DesktopOptions {
  std::string title = "Tazzle";
  int width = 540;  // a portrait phone screen
  int height = 960;
  bool offscreen = false;  // draw without a display
  // Each frame advances the engine's fixed delta instead of the real time it
  // took, unpaced: a seed and a scripted input then give the same frames.
  bool fixedStep = false;
  int64_t maxFrames = -1;  // run until the window is closed
  std::string screenshotPath;  // the last frame is written here as PNG
  // Play the engine's sound on the sound device (else the null output).
  bool sound = false;
  AudioOptions audio;
};

class DesktopApp {
 public:
  explicit DesktopApp(World& world);
  ~DesktopApp();
  DesktopApp(const DesktopApp&) = delete;
  DesktopApp& operator=(const DesktopApp&) = delete;

  // The window, GL programs, ImGui and input; false (logged) when any fails.
  bool Open(const DesktopOptions& options);
  // Runs frames until the World quits or the frame budget is spent; then
  // writes the screenshot when one was asked for. 0 on success.
  int Run();
  // One frame: input, a World step, drawing. False once the World has quit.
  bool RunFrame();
  // The frame drawn last, top row first.
  const FrameImage& lastFrame() const { return last_frame_; }
  // Plays an input script through the window's event queue, as if a person
  // clicked and typed (see ScriptedWindowInput).
  void PlayScript(std::vector<ScriptedEvent> events) {
    script_ = std::make_unique<ScriptedWindowInput>(std::move(events));
  }
  // Keep every frame's pixels readable through lastFrame() (tests look at them).
  void SetCaptureEveryFrame(bool capture) { capture_every_frame_ = capture; }

  Window& window() { return window_; }
  AudioOutput& audio() { return *audio_; }

 private:
  void PumpEvents(bool scripted);
  void Draw();
  WindowMetrics Metrics() const;

  World& world_;
  DesktopOptions options_;
  Window window_;
  std::unique_ptr<AudioOutput> audio_ = std::make_unique<NullAudioOutput>();
  std::unique_ptr<SdlInput> input_;
  std::unique_ptr<ScriptedWindowInput> script_;
  FramePacer pacer_;
  SceneRenderer scene_;
  UiPainter ui_;
  bool imgui_started_ = false;
  bool capture_every_frame_ = false;
  int64_t frames_ = 0;
  FrameImage last_frame_;
};

}  // namespace plat::desktop
