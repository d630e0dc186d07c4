/*
 * Plays through the ad network's consent steps and start-up with results taken from settings. Each
 * request queues its callback with a due time, and Pump runs the callbacks that have come due. The
 * form step ends with a configured error, at once when no form is needed or an answer is stored,
 * or with an answer from a timer or the form's buttons. That answer is saved to a file, so later
 * requests skip the form.
 */
#include "platform/sdk/consent_simulator.h"

#include <utility>

#include "platform/json/json.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/sdk/due_work.h"
#include "platform/sdk/sdk_panels.h"
#include "platform/sdk/sdk_settings.h"
#include "platform/storage/data_file.h"
#include "platform/world/world.h"

namespace plat::sdk {

// SimChoice's result is compared as an index into the list beside it, so reordering a list changes
// its meaning: "error" is 1 for the failures, and "required" is 0 for the form.
ConsentSimulatorSettings ConsentSimulatorSettings::From(const SdkSettings& settings, bool windowed) {
  ConsentSimulatorSettings s;
  s.updateFails = settings.SimChoice("consent.update", {"ok", "error"}, 0) == 1;
  s.formRequired = settings.SimChoice("consent.form", {"required", "not_required"}, 0) == 0;
  s.formFails = settings.SimChoice("consent.form_result", {"ok", "error"}, 0) == 1;
  s.canRequestAds = settings.SimChoice("consent.can_request_ads", {"true", "false"}, 0) == 0;
  s.initDelay = settings.SimNumber("consent.init_delay", s.initDelay);
  // An empty answer makes the form appear and wait for a button. A configured one is given by
  // timer, even in a window.
  if (windowed && !settings.HasSimulator("consent.answer")) s.answer.reset();
  else s.answer = settings.SimChoice("consent.answer", {"consent", "decline"}, 0) == 0 ? "consent" : "decline";
  s.answerDelay = settings.SimNumber("consent.answer_delay", s.answerDelay);
  return s;
}

ConsentSimulator::ConsentSimulator(ConsentSimulatorSettings settings) : settings_(std::move(settings)) {}

double ConsentSimulator::Now() const {
  const World* world = World::TryCurrent();
  return world ? world->time().realtime : 0.0;
}

void ConsentSimulator::After(double seconds, std::function<void()> run) {
  pending_.push_back({Now() + seconds, std::move(run)});
}

// A missing file, unreadable JSON or an answer that is not text all count as unanswered, so the
// form is due again. The text itself is not checked.
std::optional<std::string> ConsentSimulator::StoredAnswer() const {
  const std::optional<std::string> text = DataFile::Read(kStateFile);
  if (!text) return std::nullopt;
  const std::optional<Json> state = ParseJson(*text, kStateFile);
  if (!state || !state->is_object()) return std::nullopt;
  const auto it = state->find("answer");
  if (it == state->end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

void ConsentSimulator::RequestConsentInfoUpdate(ConsentDone done) {
  After(0, [this, done = std::move(done)] {
    if (!done) return;
    if (settings_.updateFails) done("consent simulator: the consent information could not be updated");
    else done(std::nullopt);
  });
}

void ConsentSimulator::LoadAndShowConsentFormIfRequired(ConsentDone done) {
  // Tested before the stored answer, so a configured form error is reported even when the user has
  // already answered.
  if (settings_.formFails) {
    After(0, [done = std::move(done)] {
      if (done) done("consent simulator: the consent form could not be loaded");
    });
    return;
  }
  if (!settings_.formRequired || StoredAnswer()) {
    After(0, [done = std::move(done)] {
      if (done) done(std::nullopt);
    });
    return;
  }
  // Kept as a member because the answer comes later, from a timer or a button, and Answer has to
  // find it. There is room for one waiting callback.
  formDone_ = std::move(done);
  if (settings_.answer) {
    After(settings_.answerDelay, [this, answer = *settings_.answer] { Answer(answer); });
    return;
  }
  GameObject& canvas = panels::AddOverlayCanvas(kFormCanvas, 30500);
  panels::AddCover(canvas, "Backdrop", {0, 0, 0, 0.7f});
  panels::AddBox(canvas, "Window", {0, 0}, {760, 460}, {0.16f, 0.18f, 0.24f, 1});
  panels::AddText(canvas, "Title", {0, 140}, {700, 70}, "Your privacy", 44);
  panels::AddText(canvas, "Body", {0, 40}, {700, 100}, "May this test app show personalised ads?", 28);
  panels::AddTextButton(canvas, "ConsentAccept", {-170, -130}, {280, 90}, "Consent", [this] { Answer("consent"); });
  panels::AddTextButton(canvas, "ConsentDecline", {170, -130}, {280, 90}, "Do not consent",
                        [this] { Answer("decline"); });
  form_ = &canvas;
}

// Both the timer and the buttons end here. On the timer's path no form was built, hence the test
// before Destroy.
void ConsentSimulator::Answer(const std::string& answer) {
  if (GameObject* form = form_.Get()) World::Current().Destroy(form);
  form_ = nullptr;
  DataFile::Write(kStateFile, DumpJson(Json{{"answer", answer}}));
  Log::Info("consent simulator: the form was answered (" + answer + ")");
  // The exchange empties formDone_, so a further answer has no callback left to run twice.
  // Declining also ends the step without an error.
  ConsentDone done = std::exchange(formDone_, nullptr);
  // The answer ends the form step on the main loop, as the SDK's callback does.
  After(0, [done = std::move(done)] {
    if (done) done(std::nullopt);
  });
}

// The consent steps are not checked here, so running them first is up to the caller.
void ConsentSimulator::InitializeNetwork(std::function<void()> done) {
  After(settings_.initDelay, [done = std::move(done)] {
    if (done) done();
  });
}

void ConsentSimulator::Pump(double realtime) {
  if (pending_.empty()) return;
  // The due work is held in a local list because a callback may request the next step, which adds
  // to pending_ during the loop.
  auto due = TakeDue(pending_, realtime);
  for (Pending& p : due) p.run();
}

}  // namespace plat::sdk
