#pragma once
// The ad network's consent and start-up, simulated. The update and the form
// end with the configured outcomes; a required form is answered once and the
// answer is remembered in "consent_state.json" of the data folder, so later
// runs need no form. In a window the form is a panel with "ConsentAccept" and
// "ConsentDecline"; headless, or when an answer is configured, it answers by
// itself after a delay. Declining is recorded and does not by itself forbid
// ads: whether ads may be requested is a setting, as the network decides.
// Every callback runs on the main loop.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/object.h"
#include "platform/sdk/consent_sdk.h"

namespace plat {
class GameObject;
}

namespace plat::sdk {

class SdkSettings;

struct ConsentSimulatorSettings {
  bool updateFails = false;
  bool formRequired = true;
  bool formFails = false;
  bool canRequestAds = true;
  double initDelay = 0.5;
  // The automatic answer ("consent" or "decline"); none: the player answers on the panel.
  std::optional<std::string> answer = std::string("consent");
  double answerDelay = 0.5;

  // Reads the "consent.*" simulator settings; in a window the form waits for
  // the player unless "consent.answer" is given.
  static ConsentSimulatorSettings From(const SdkSettings& settings, bool windowed);
};

class ConsentSimulator final : public IConsentSdk {
 public:
  static constexpr const char* kStateFile = "consent_state.json";
  static constexpr const char* kFormCanvas = "ConsentForm";

  explicit ConsentSimulator(ConsentSimulatorSettings settings = {});

  void RequestConsentInfoUpdate(ConsentDone done) override;
  void LoadAndShowConsentFormIfRequired(ConsentDone done) override;
  bool CanRequestAds() const override { return settings_.canRequestAds; }
  void InitializeNetwork(std::function<void()> done) override;

  // The frame hook: runs the callbacks due at `realtime`.
  void Pump(double realtime);

  ConsentSimulatorSettings& settings() { return settings_; }
  // The remembered answer, if the form was ever answered.
  std::optional<std::string> StoredAnswer() const;
  bool formShowing() const { return static_cast<bool>(form_); }

 private:
  struct Pending {
    double due;
    std::function<void()> run;
  };
  double Now() const;
  void After(double seconds, std::function<void()> run);
  void Answer(const std::string& answer);

  ConsentSimulatorSettings settings_;
  std::vector<Pending> pending_;
  ConsentDone formDone_;
  Ref<GameObject> form_;
};

}  // namespace plat::sdk
