/*
 * Plays the store's review flow with configured outcomes. A request hands out a numbered review
 * information, and a launch uses it up and either opens the dialog or finishes without one. Both
 * return their operation at once and finish it later from Pump, so a caller can start waiting
 * before completion. While the dialog is up its launch is held in dialog_launch_, and CloseDialog
 * is what lets it finish, whether called by a button, the timer or a test.
 */
#include "platform/sdk/review_simulator.h"

#include <algorithm>
#include <utility>

#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/sdk/due_work.h"
#include "platform/sdk/sdk_panels.h"
#include "platform/sdk/sdk_settings.h"
#include "platform/ui/text.h"
#include "platform/world/world.h"

namespace plat::sdk {
namespace {

// Indexed by the enum's value in both directions, so the names must keep the order of
// ReviewErrorCode.
constexpr std::string_view kErrorNames[] = {"NoError",         "StoreNotFound",      "NoActiveNetwork",
                                            "ErrorRequestingFlow", "ErrorLaunchingFlow", "InvalidRequest",
                                            "InvalidReviewInfo",   "InternalError"};

ReviewErrorCode ReadOutcome(const SdkSettings& settings, std::string_view key) {
  const std::string text = settings.SimText(key, "ok");
  if (text == "ok") return ReviewErrorCode::NoError;
  // "error:StoreNotFound" gives StoreNotFound. "error:NoError" is refused like an unknown name,
  // and falls through to the warning.
  if (text.starts_with("error:"))
    if (const auto code = ParseReviewErrorCode(text.substr(6)); code && *code != ReviewErrorCode::NoError) return *code;
  Log::Warning("settings: " + settings.source + ": \"simulators." + std::string(key) +
               "\" names none of its choices; the default is kept");
  return ReviewErrorCode::NoError;
}

}  // namespace

std::string_view ReviewErrorCodeName(ReviewErrorCode code) { return kErrorNames[static_cast<size_t>(code)]; }

std::optional<ReviewErrorCode> ParseReviewErrorCode(std::string_view name) {
  for (size_t i = 0; i < std::size(kErrorNames); ++i)
    if (kErrorNames[i] == name) return static_cast<ReviewErrorCode>(i);
  return std::nullopt;
}

ReviewSimulatorSettings ReviewSimulatorSettings::From(const SdkSettings& settings, bool windowed) {
  ReviewSimulatorSettings s;
  s.requestError = ReadOutcome(settings, "review.request");
  s.requestDelay = settings.SimNumber("review.request_delay", s.requestDelay);
  s.launchError = ReadOutcome(settings, "review.launch");
  // The names must keep the order of ReviewDialogShow, as the index is cast to it.
  s.show = static_cast<ReviewDialogShow>(settings.SimChoice("review.show", {"always", "once_per_run", "never"}, 1));
  if (windowed && !settings.HasSimulator("review.dialog_seconds")) s.dialogSeconds.reset();
  else s.dialogSeconds = settings.SimNumber("review.dialog_seconds", 1.0);
  return s;
}

ReviewSimulator::ReviewSimulator(ReviewSimulatorSettings settings) : settings_(std::move(settings)) {}

double ReviewSimulator::Now() const {
  const World* world = World::TryCurrent();
  return world ? world->time().realtime : 0.0;
}

// Even a delay of 0 waits for a Pump, so the work never runs inside the call that queued it.
void ReviewSimulator::After(double seconds, std::function<void()> run) {
  pending_.push_back({Now() + seconds, std::move(run)});
}

void ReviewSimulator::Pump(double realtime) {
  if (pending_.empty()) return;
  // TakeDue returns a separate list that lives as long as the loop, so work may queue more without
  // disturbing it.
  for (Pending& p : TakeDue(pending_, realtime)) p.run();
}

std::shared_ptr<ReviewRequest> ReviewSimulator::RequestReviewFlow() {
  calls_.push_back("request");
  Log::Info("review simulator: the review flow was requested");
  auto request = std::make_shared<ReviewRequest>();
  After(settings_.requestDelay, [this, request] {
    if (settings_.requestError == ReviewErrorCode::NoError) {
      // Numbers start at 1, so a default ReviewInfo with id 0 is never accepted. The information
      // is set before Finish, so whoever waits finds it there.
      request->info = ReviewInfo{next_info_++};
      issued_.push_back(request->info->id);
    }
    request->Finish(settings_.requestError);
  });
  return request;
}

std::shared_ptr<ReviewOperation> ReviewSimulator::LaunchReviewFlow(const ReviewInfo& info) {
  calls_.push_back("launch");
  Log::Info("review simulator: the review flow was launched");
  auto launch = std::make_shared<ReviewOperation>();
  const auto issued = std::find(issued_.begin(), issued_.end(), info.id);
  // A configured error wins over unknown review information. Otherwise, after a request returned
  // id 1, the first launch with 1 is accepted and a second one ends with InvalidReviewInfo.
  ReviewErrorCode error = settings_.launchError;
  if (error == ReviewErrorCode::NoError && issued == issued_.end()) error = ReviewErrorCode::InvalidReviewInfo;
  if (issued != issued_.end()) issued_.erase(issued);  // review information serves one launch
  // A launch made while a dialog is up, or when the setting forbids one, still ends with NoError,
  // so the caller cannot tell that nothing was shown.
  const bool show = error == ReviewErrorCode::NoError && !dialog_ &&
                    (settings_.show == ReviewDialogShow::Always ||
                     (settings_.show == ReviewDialogShow::OncePerRun && dialogs_shown_ == 0));
  if (show) {
    After(0, [this, launch] { ShowDialog(launch); });
  } else {
    After(0, [launch, error] { launch->Finish(error); });
  }
  return launch;
}

void ReviewSimulator::ShowDialog(std::shared_ptr<ReviewOperation> launch) {
  ++dialogs_shown_;
  dialog_launch_ = std::move(launch);
  GameObject& canvas = panels::AddOverlayCanvas(kDialogCanvas, 30700);
  panels::AddCover(canvas, "Backdrop", {0, 0, 0, 0.6f});
  panels::AddBox(canvas, "Window", {0, 0}, {700, 420}, {0.97f, 0.97f, 0.98f, 1});
  panels::AddText(canvas, "Title", {0, 140}, {640, 60}, "Rate this test app", 38).SetColor({0.1f, 0.1f, 0.12f, 1});
  // The offsets are -200, -100, 0, 100 and 200, a row centred on the window, named "Star1" to
  // "Star5".
  for (int star = 0; star < 5; ++star)
    panels::AddBox(canvas, "Star" + std::to_string(star + 1), {-200.0f + 100.0f * star, 30}, {76, 76},
                   {0.98f, 0.75f, 0.15f, 1});
  panels::AddTextButton(canvas, "ReviewSubmit", {-150, -120}, {250, 84}, "Submit", [this] { CloseDialog(true); });
  panels::AddTextButton(canvas, "ReviewNotNow", {150, -120}, {250, 84}, "Not now", [this] { CloseDialog(false); });
  dialog_ = &canvas;
  Log::Info("review simulator: the review dialog is shown");
  if (settings_.dialogSeconds) After(*settings_.dialogSeconds, [this] { CloseDialog(false); });
}

void ReviewSimulator::CloseDialog(bool submitted) {
  // With no launch waiting there is nothing to close, so a repeated close cannot finish a launch
  // twice.
  if (!dialog_launch_) return;
  // The canvas may already be gone; the launch is finished all the same.
  if (GameObject* dialog = dialog_.Get()) World::Current().Destroy(dialog);
  dialog_ = nullptr;
  Log::Info(std::string("review simulator: the review dialog closed") + (submitted ? " (submitted)" : ""));
  std::shared_ptr<ReviewOperation> launch = std::exchange(dialog_launch_, nullptr);
  // Submitting and declining end alike; the answer shows only in the log.
  After(0, [launch] { launch->Finish(ReviewErrorCode::NoError); });
}

}  // namespace plat::sdk
