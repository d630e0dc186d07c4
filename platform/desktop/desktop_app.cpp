/*
 * Runs a World in a desktop window. Open sets up the window, scene renderer, ImGui, input and
 * optional sound, and must succeed before RunFrame does anything. Each frame then pumps events,
 * steps the World, lets the sound follow and draws if the frame is due. Run repeats this up to the
 * frame limit and writes the screenshot, if one was asked for, from the last captured frame.
 */
#include "platform/desktop/desktop_app.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui/backends/imgui_impl_opengl3.h>
#include <imgui/backends/imgui_impl_sdl.h>

#include "platform/camera/camera.h"
#include "platform/camera/screen.h"
#include "platform/desktop/ui_draw_list.h"
#include "platform/input/input_system.h"
#include "platform/log/log.h"
#include "platform/world/world.h"

namespace plat::desktop {

DesktopApp::DesktopApp(World& world) : world_(world) {}

DesktopApp::~DesktopApp() {
  // Set only once both ImGui backends are up; Open undoes a partial start itself. The backends go
  // before the context they are attached to.
  if (imgui_started_) {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
  }
}

bool DesktopApp::Open(const DesktopOptions& options) {
  options_ = options;
  // The window comes first because the renderer and ImGui need its OpenGL context.
  if (!window_.Open(options.title, options.width, options.height, options.offscreen)) return false;
  if (!scene_.Init()) return false;
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;  // no layout file: ImGui only paints here
  ui_.LoadFont();
  const bool platform_ready = ImGui_ImplSDL2_InitForOpenGL(window_.handle(), window_.glContext());
  // The OpenGL backend is tried only after the SDL one succeeds, so on failure at most the SDL
  // backend has to be shut down.
  if (!platform_ready || !ImGui_ImplOpenGL3_Init("#version 330 core")) {
    Log::Error("Desktop UI: Dear ImGui could not start on this window");
    if (platform_ready) ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    return false;
  }
  imgui_started_ = true;
  input_ = std::make_unique<SdlInput>(world_.System<InputSystem>());
  if (options.sound) audio_ = OpenAudioOutput(options.audio);
  // Screen writes to the current World, so `world` has to be the current one. Setting the size
  // here gives code that runs before the first frame the real size.
  Screen::SetSize(window_.width(), window_.height());
  return true;
}

WindowMetrics DesktopApp::Metrics() const {
  return {window_.pointWidth(), window_.pointHeight(), window_.width(), window_.height()};
}

void DesktopApp::PumpEvents(bool scripted) {
  const WindowMetrics metrics = Metrics();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) {
      world_.Quit();
      continue;
    }
    // Only the real mouse is held back during a script; other events still reach the input.
    if (scripted && ScriptedWindowInput::FromRealMouse(event)) continue;
    input_->Handle(event, metrics);
  }
}

bool DesktopApp::RunFrame() {
  if (!imgui_started_ || world_.QuitRequested()) return false;
  // A fixed step skips the pacer, so the simulated time per frame does not depend on the clock.
  const double delta =
      options_.fixedStep ? world_.FixedDelta() : pacer_.WaitForNextFrame(world_.time().target_frame_rate);
  // Decided before the push, so the frame that plays the script's last event
  // still keeps the real mouse out.
  const bool scripted = script_ && !script_->Finished();
  // Uses the time this step will reach, and runs before the pump so that the pushed events count
  // in the same frame.
  if (script_) script_->PushDue(world_.time().unscaled_time + delta, Metrics(), SDL_GetWindowID(window_.handle()));
  PumpEvents(scripted);
  if (world_.QuitRequested()) return false;
  // The screen follows the window, and the cameras' aspect the screen.
  Screen::SetSize(window_.width(), window_.height());
  world_.Step(delta);
  // Follows the step so that sounds started in this frame are heard without waiting for the next.
  audio_->Follow(world_);
  if (world_.QuitRequested()) return false;
  ++frames_;
  const bool last = options_.maxFrames >= 0 && frames_ >= options_.maxFrames;
  // On-demand rendering: only every Nth frame is drawn (and the last one).
  const int interval = world_.time().render_frame_interval;
  // With an interval of 3 and a limit of 10, frames 3, 6, 9 and 10 are drawn. A skipped frame is
  // stepped and counted but not swapped.
  if (interval > 1 && frames_ % interval != 0 && !last && !capture_every_frame_) return true;
  Draw();
  if (capture_every_frame_ || (last && !options_.screenshotPath.empty()))
    last_frame_ = ReadFramebuffer(window_.width(), window_.height());
  window_.Swap();
  return true;
}

void DesktopApp::Draw() {
  const int width = window_.width(), height = window_.height();
  scene_.Render(world_, width, height);
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  // Points per pixel: a window 800 points and 1600 pixels wide gives 0.5.
  const float scale = width > 0 ? static_cast<float>(window_.pointWidth()) / static_cast<float>(width) : 1.0f;
  ui_.Paint(CollectUiDrawList(world_, Camera::main()), static_cast<float>(height), scale);
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

int DesktopApp::Run() {
  // A negative limit means no limit, and 0 runs no frame at all.
  while ((options_.maxFrames < 0 || frames_ < options_.maxFrames) && RunFrame()) {
  }
  if (options_.screenshotPath.empty()) return 0;
  // Happens when the run ends before a frame was captured, for example on an early quit; the exit
  // code reports it as a failure.
  if (last_frame_.rgba.empty()) {
    Log::Error("Screenshot: no frame was drawn to write to " + options_.screenshotPath);
    return 1;
  }
  if (!WritePng(last_frame_, options_.screenshotPath)) return 1;
  Log::Info("Screenshot: wrote " + options_.screenshotPath);
  return 0;
}

}  // namespace plat::desktop
