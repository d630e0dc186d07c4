// tazzle: the game's executable. Boots the engine, loads the bootstrap scene
// and runs the frame loop: in a window when a display is present (the real
// clock paced at the target frame rate), else headless (a fixed step, as
// fast as possible).
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/automation_app.h"
#include "app/board_app.h"
#include "app/shell_data.h"
#include "app/bootstrap_scene.h"
#include "app/tray_app.h"
#include "framework/util/time_extension.h"
#include "platform/audio/audio_clips.h"
#include "platform/desktop/desktop_app.h"
#include "platform/device/web_browser.h"
#include "platform/input/input_script.h"
#include "platform/input/input_system.h"
#include "platform/input/scripted_input.h"
#include "platform/localization/localization.h"
#include "platform/log/log.h"
#include "platform/math/mathf.h"
#include "platform/sdk/sdk.h"
#include "platform/storage/data_folder.h"
#include "platform/time/device_clock.h"
#include "platform/world/world.h"
#include "sibling_game/manager/tray_start.h"
#include "sibling_game/scene/sample_scene.h"
#include "tools/bot/automation_run.h"
#include "tools/prototypes/prototype_scenes.h"

// Works in a fixed order: parse the options, set the process-wide parts (data folder, clock, SDK),
// register scenes, load them, run frames, then dump. Later steps rely on earlier ones, so move
// them with care. Besides 0, the codes set here are 2 for an option refused after parsing and 3
// for a screenshot that can't be drawn; data checks, the bot and the window's loop pass on their
// own results.
int main(int argc, char** argv) {
  CLI::App app{"tazzle: the puzzle game"};
  bool headless = false;
  // At the fixed step of 1/60 s, 600 frames are 10 seconds of game time.
  int64_t frames = 600;
  uint32_t seed = 1;
  std::string data_dir;
  app.add_flag("--headless", headless, "Run without a window (also when no display is found)");
  // The option is kept as a pointer because its value alone can't tell an explicit --frames 600
  // from the default.
  auto* frames_option =
      app.add_option("--frames", frames,
                     "Frames to run (headless: 600, or until a second after the input script's last line; a "
                     "window: until closed)")
          ->check(CLI::NonNegativeNumber);
  std::string screenshot;
  app.add_option("--screenshot", screenshot,
                 "Draw the frames at the fixed step and write the last one to this PNG (off-screen without a display)");
  app.add_option("--seed", seed, "Seed of the engine's random source");
  app.add_option("--data-dir", data_dir, "The app's private data folder (default: the XDG data folder)");
  std::string scene;
  int32_t level = 0;
  bool dump_board = false;
  std::string level_data_dir = tazzle::kDefaultLevelDataDir;
  std::string check_data_dir;
  app.add_option("--scene", scene,
                 "Start this scene directly after the bootstrap scene (\"Mugvale\", \"Home\"; the tray puzzle's "
                 "\"SampleScene\" and \"Menu\", whose decor tab holds the decor room, start the tray puzzle instead "
                 "of the current game), without the launch loader (default: the launch through the loading bar into the level)");
  app.add_option("--level", level,
                 "Play this level (1-based): it becomes the player's current level and is saved, "
                 "as the debug level field does (default: the saved level); in a tray puzzle run it is the "
                 "tray puzzle's level, saved the same way")
      ->check(CLI::PositiveNumber);
  app.add_flag("--dump-board", dump_board, "Print the board as one JSON document on stdout after the frames");
  bool dump_shell = false;
  app.add_flag("--dump-shell", dump_shell,
               "Add the screens (loaded scenes, the home screen, the transition, the loader, every panel) as "
               "\"shell\" to that document");
  bool dump_save = false;
  app.add_flag("--dump-save", dump_save,
               "Add the stored save keys and preferences, read back from disk after the frames, as \"save\" to "
               "that document");
  app.add_option("--level-data", level_data_dir, "The level data folder");
  // Accepts zero or one value, so a bare --check-data counts as given with an empty folder name,
  // and the check then uses the --level-data folder.
  auto* check_data = app.add_option("--check-data", check_data_dir, "Check a level data folder and exit")
                         ->expected(0, 1);
  std::string input_file;
  app.add_option("--input", input_file, "Play this input script (timed taps, clicks and keys; see docs)");
  std::string clock_start;
  app.add_option("--clock", clock_start,
                 "Run on a device clock that starts at this local time (2027-03-01T09:00:00) and moves with the "
                 "frame loop; input scripts move it with clock lines");
  // Built before the parse because the help text lists the panel names. The validator below holds
  // it by reference, so it has to stay alive until parsing is over.
  const VeltoEngine::Core::PanelOpeners panel_openers = tazzle::GamePanelOpeners();
  std::string open_panel;
  app.add_option("--open-panel", open_panel,
                 "Open this panel once the global canvas and the home screen are up (" + panel_openers.Names() + ")")
      ->check([&panel_openers](const std::string& name) {
        // CLI11 reads an empty string from a validator as accepted and other text as the error
        // message.
        return panel_openers.Find(name) ? std::string() : "must be one of " + panel_openers.Names();
      });
  std::string settings_file = TAZZLE_SOURCE_DIR "/data/settings.json";
  std::vector<std::string> sim_overrides;
  app.add_option("--settings", settings_file, "The service settings file (see docs/services.md)");
  // One value per occurrence: two overrides are written --sim A=1 --sim B=2. Without
  // allow_extra_args(false) the list option could also swallow arguments that follow its value.
  app.add_option("--sim", sim_overrides, "Override one simulator setting, KEY=VALUE (repeatable)")
      ->take_all()
      ->allow_extra_args(false);
  std::string automation;
  int32_t passes = 1;
  int32_t max_revives = 100;
  app.add_option("--automation", automation, "Let the auto-play bot play levels FIRST-LAST, print its results and exit")
      ->check([](const std::string& text) {
        return Qorv::Tazzle::ParseAutomationRange(text) ? std::string() : "must be FIRST-LAST, such as 1-12";
      });
  app.add_option("--passes", passes, "Passes of the bot over its levels")->check(CLI::NonNegativeNumber)
      ->capture_default_str();
  app.add_option("--max-revives", max_revives, "Stop the bot when a level takes more revives than this")
      ->check(CLI::NonNegativeNumber)->capture_default_str();
  // This macro returns from main by itself on a parse error or --help, so the code below sees only
  // options that passed their validators.
  CLI11_PARSE(app, argc, argv);

  // Comes before the world and the SDK are created, so a data check needs neither.
  if (*check_data) {
    const std::string dir = check_data_dir.empty() ? level_data_dir : check_data_dir;
    const int board = tazzle::CheckLevelDataFolder(dir);
    const int tray = tazzle::CheckTrayDataFolder(dir);
    const int shell = tazzle::CheckShellDataFolder(dir);
    // All three checks have already run, so one call prints the refusals of each. The first
    // non-zero code wins: results 0, 1, 1 return the tray's 1.
    return board != 0 ? board : tray != 0 ? tray : shell;
  }
  // Decides from here on which game's bootstrap objects, level variable, load mode and reports are
  // used.
  const bool trayScene = Qorv::Loftra::IsTrayScene(scene);

  // Set before the steps that may touch stored data, so that they use the chosen folder from the
  // start.
  if (!data_dir.empty()) plat::DataFolder::SetRoot(data_dir);
  plat::Localization::Load(std::filesystem::path(TAZZLE_SOURCE_DIR) / "data/localization");
  plat::AudioClips::Load(std::filesystem::path(TAZZLE_SOURCE_DIR) / "data/audio");

  // The frame count worked out from an input script below multiplies seconds by 60, so this step
  // and that factor have to change together.
  plat::World world({.fixed_delta = 1.0f / 60.0f, .seed = seed});
  if (!clock_start.empty()) {
    plat::SystemTime start;
    if (!plat::ParseLocalDateTime(clock_start, start)) {
      plat::Log::Error("tazzle: --clock " + clock_start + " is not a local time like 2027-03-01T09:00:00");
      return 2;
    }
    // The clock reads the world's time through a reference, so it must not be asked for the time
    // once the world is gone. As it follows the frame loop, a headless run can pass an hour of
    // device time in far less real time.
    plat::DeviceClock::Set(std::make_shared<plat::RunningDeviceClock>(start, [&world] { return world.time().realtime; }));
  }
  plat::sdk::SdkSettings sdk_settings = plat::sdk::LoadSdkSettings(settings_file, TAZZLE_SOURCE_DIR);
  // Overrides are applied after the file is loaded, in the order given, so they take precedence
  // over it. One that can't be applied ends the run instead of being skipped.
  for (const std::string& sim : sim_overrides)
    if (!plat::sdk::ApplySimulatorOverride(sdk_settings, sim)) return 2;
  const bool windowed = !headless && plat::desktop::Window::DisplayAvailable();
  sdk_settings.windowed = windowed;
  TimeExtension::SetTimeServiceHost(sdk_settings.game.timeServiceHost);
  // Headless runs open no browser: the page that would open is only logged.
  if (!windowed) {
    plat::WebBrowser::SetLauncher([](const std::string& url) {
      plat::Log::Info("tazzle: would open " + url);
      return true;
    });
  }
  // The settings are moved away here; whatever main needs from them, such as the time service
  // host, has to be read earlier.
  plat::sdk::Sdk::Install(world, std::move(sdk_settings));
  // Wider than windowed: a screenshot run without a display is still drawn, only off-screen.
  const bool drawn = windowed || !screenshot.empty();
  std::vector<plat::ScriptedEvent> window_script;
  if (!input_file.empty()) {
    plat::InputScript script = plat::LoadInputScript(input_file);
    if (!script.ok()) {
      for (const std::string& error : script.errors) plat::Log::Error("tazzle: " + input_file + ": " + error);
      return 2;
    }
    // Without --frames a headless run lasts until a second after the script's
    // last line (a drag's line ends with its release).
    if (!*frames_option && !script.events.empty()) {
      const plat::ScriptedEvent& last = script.events.back();
      // A last line at 20 s lasting 0.5 s gives ceil(21.5 * 60) = 1290 frames. One at 3 s gives
      // only 240, so max keeps the default 600. The saturating cast bounds the result for a huge
      // time in the script.
      frames = std::max(frames, plat::Mathf::SaturatingCast<int64_t>(std::ceil((last.time + last.seconds + 1) * 60)));
    }
    // A drawn run plays the script through the window's own event queue.
    if (drawn) window_script = std::move(script.events);
    else plat::InputSystem::Get().AddBackend(std::make_unique<plat::ScriptedInput>(std::move(script.events)));
  }
  // Filled before the scenes are loaded, so the recorder exists when the level starts. Whether it
  // holds a value also tells the end of main if a board dump was asked for.
  std::optional<Qorv::Tazzle::BoardEventRecorder> board_events;
  if (dump_board) board_events.emplace();
  // A run without a scene is a launch; the bot loads its own scene.
  const bool launch = scene.empty() && automation.empty();
  tazzle::RegisterBootstrapScene(world, trayScene ? tazzle::TrayBootstrapObjects()
                                                 : tazzle::GameBootstrapObjects(launch ? Qorv::Tazzle::ShellStart::kLaunch
                                                                                       : Qorv::Tazzle::ShellStart::kDirect));
  Qorv::Tazzle::RegisterShellScenes(world);
  // Both puzzles are set up whichever one will run, from the same data folder. Scenes have to be
  // registered before the loads below can find them by name.
  tazzle::SetUpBoard(world, level_data_dir);
  tazzle::SetUpTrayPuzzle(world, level_data_dir);
  tazzle::LoadShellData(level_data_dir);
  Qorv::Tazzle::RegisterPrototypeScenes(world);
  world.scenes().LoadScene(tazzle::kBootstrapScene);
  // After the game manager has loaded the record, so the level is saved as well as played.
  if (level > 0) trayScene ? tazzle::SetTrayLevel(level) : tazzle::SetCurrentLevel(level);
  if (!scene.empty()) {
    // Checked here and not by the parser, because the known names exist only after the
    // registrations above.
    if (!world.scenes().IsRegistered(scene)) {
      plat::Log::Error("tazzle: no scene named " + scene);
      return 2;
    }
    // The tray scene loads alone, as its shell loads it (the bootstrap scene stays).
    world.scenes().LoadScene(scene, trayScene ? plat::LoadSceneMode::Single : plat::LoadSceneMode::Additive);
  }
  // The parser already refused unknown names, so Find has a result to dereference.
  if (!open_panel.empty())
    VeltoEngine::Core::PanelOpeners::OpenWhenReady(world, *panel_openers.Find(open_panel));
  // The range was validated during parsing, so the second parse holds a value. A bot run returns
  // from here: the frame count, screenshot and dump options have no effect on it.
  if (!automation.empty()) {
    return tazzle::RunAutomation(world, *Qorv::Tazzle::ParseAutomationRange(automation), passes, max_revives,
                                 windowed);
  }
  plat::desktop::DesktopApp desktop(world);
  plat::desktop::DesktopOptions options;
  options.offscreen = !windowed;
  options.fixedStep = !screenshot.empty();
  // A plain windowed run gets -1 and lasts until it is closed. With --frames 300 it stops after
  // 300, and a screenshot run without --frames uses the computed or default count.
  options.maxFrames = *frames_option || !windowed || !screenshot.empty() ? frames : -1;
  options.screenshotPath = screenshot;
  // Sound follows the real clock: a run at the fixed step (a screenshot) is silent.
  options.sound = windowed && screenshot.empty();
  // When Open fails, a screenshot run gives up, while a windowed run falls through to the headless
  // loop. The script is moved out only after Open has succeeded, so the fallback still has it to
  // play.
  if (drawn && desktop.Open(options)) {
    if (!window_script.empty()) desktop.PlayScript(std::move(window_script));
    // A failing window loop returns before the dump, so no document is printed for it.
    if (const int status = desktop.Run(); status != 0) return status;
  } else if (drawn && !screenshot.empty()) {
    return 3;  // nothing to draw the screenshot with; the reason is logged
  } else {
    plat::Log::Info("Audio: a headless run plays no sound");
    if (drawn) {
      plat::Log::Warning("tazzle: no window could be opened; running headless");
      plat::InputSystem::Get().AddBackend(std::make_unique<plat::ScriptedInput>(std::move(window_script)));
    }
    // Reached by headless runs and by windowed ones whose window did not open. In the second case
    // frames still has its default of 600 if neither --frames nor a script changed it.
    world.RunFrames(frames);
  }
  if (board_events || dump_save || dump_shell) {
    // Without --dump-board the document starts as an empty object, to which the shell and save
    // keys can still be added.
    nlohmann::json document = !board_events ? nlohmann::json::object()
                              : trayScene   ? tazzle::TrayBoardDump(*board_events)
                                            : tazzle::BoardDump(*board_events);
    if (dump_shell)
      document["shell"] = nlohmann::json::parse(plat::DumpJson(tazzle::GameShellReport(trayScene).Read()));
    // The report is turned into text and parsed again so that it nests as JSON instead of being
    // stored as one string. It is read before Quit, so anything components write while quitting is
    // not in it.
    if (dump_save) document["save"] = nlohmann::json::parse(plat::DumpJson(tazzle::GameSaveReport(trayScene).Read()));
    std::cout << document.dump(2) << std::endl;
  }
  world.Quit();  // the run ends as an app quits: components hear it before teardown
  plat::Log::Info("tazzle: ran " + std::to_string(world.time().frame_count) + " frames");
  return 0;
}
