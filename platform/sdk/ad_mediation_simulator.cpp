/*
 * Plays the part of an ad SDK with timed, scriptable results and test ads drawn as overlay
 * canvases. Requests only change state and set due times; Pump, given the current real time,
 * completes what is due in the order initialisation, loads, banner refresh, ad on screen. Ad
 * callbacks are never called where they arise: Deliver queues them in due_, and Pump or Flush
 * hands the batch to another thread. The initialised notices are the exception and run inside Pump
 * itself. The mutex guards only the worker's queue and flags, not the ad state.
 */
#include "platform/sdk/ad_mediation_simulator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/device/device_info.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/sdk/due_work.h"
#include "platform/sdk/sdk_panels.h"
#include "platform/sdk/sdk_settings.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/world/world.h"

namespace plat::sdk {
namespace {

// Both format tables are indexed by the value of AdUnitFormat, so their order must follow the
// enum.
constexpr std::string_view kFormatKeys[] = {"interstitial", "rewarded", "banner"};
constexpr std::string_view kFormatTexts[] = {"INTER", "REWARDED", "BANNER"};
// Converted both ways by position: AdErrorCodeName indexes with the code and ParseAdErrorCode
// casts the index back. A new code needs its name at the same place.
constexpr std::string_view kErrorNames[] = {"Unspecified",    "NoFill",    "AdLoadFailed",
                                            "NetworkError",   "NetworkTimeout", "NoNetwork",
                                            "FullscreenAdAlreadyShowing", "FullscreenAdNotReady",
                                            "DontKeepActivitiesEnabled"};

AdErrorInfo ErrorOf(AdErrorCode code, std::string_view network) {
  AdErrorInfo error;
  error.code = code;
  error.message = "Test mode: " + std::string(AdErrorCodeName(code));
  // With network "Net" and NoFill this gives "Net: Test mode: NoFill"; without a network it stays
  // empty.
  error.mediatedNetworkErrorMessage = network.empty() ? "" : std::string(network) + ": " + error.message;
  return error;
}

// Rounds up, so 4.2 seconds left shows "5" and "0" appears only once the time is used up; negative
// values also show "0".
std::string Seconds(double seconds) { return std::to_string(static_cast<int>(std::ceil(std::max(0.0, seconds)))); }

}  // namespace

std::string_view AdUnitFormatText(AdUnitFormat format) { return kFormatTexts[static_cast<size_t>(format)]; }

std::string_view AdErrorCodeName(AdErrorCode code) { return kErrorNames[static_cast<size_t>(code)]; }

std::optional<AdErrorCode> ParseAdErrorCode(std::string_view name) {
  const auto it = std::find(std::begin(kErrorNames), std::end(kErrorNames), name);
  if (it == std::end(kErrorNames)) return std::nullopt;
  return static_cast<AdErrorCode>(it - std::begin(kErrorNames));
}

// An outcome without a failure code means success. "fail:NoFill" drops its first five characters
// and looks up "NoFill"; an unknown name makes the whole text invalid.
std::optional<AdOutcome> AdOutcome::Parse(std::string_view text) {
  if (text == "ok") return AdOutcome{};
  if (!text.starts_with("fail:")) return std::nullopt;
  const std::optional<AdErrorCode> code = ParseAdErrorCode(text.substr(5));
  if (!code) return std::nullopt;
  return AdOutcome{code};
}

AdMediationSimulatorSettings AdMediationSimulatorSettings::From(const SdkSettings& settings, bool windowed) {
  AdMediationSimulatorSettings s;
  s.initDelay = settings.SimNumber("ads.init_delay", s.initDelay);
  s.loadDelay = settings.SimNumber("ads.load_delay", s.loadDelay);
  s.freeThreads = settings.SimChoice("ads.threads", {"synced", "free"}, 0) == 1;
  // A missing key falls back silently, while a key that is present but malformed also logs a
  // warning.
  const auto outcome = [&](const std::string& key, AdOutcome fallback) {
    if (!settings.HasSimulator(key)) return fallback;
    if (std::optional<AdOutcome> parsed = AdOutcome::Parse(settings.SimText(key, ""))) return *parsed;
    Log::Warning("settings: " + settings.source + ": \"simulators." + key +
                 "\" is neither ok nor fail:<code>; the default is kept");
    return fallback;
  };
  for (size_t i = 0; i < 3; ++i) {
    const std::string prefix = "ads." + std::string(kFormatKeys[i]) + ".";
    AdFormatSimSettings& format = s.formats[i];
    format.fill = outcome(prefix + "fill", {});
    format.display = outcome(prefix + "display", {});
    // The script is a comma-separated list of outcomes, consumed by EndLoad one per finished load.
    // For "ok,fail:NoFill" the first pass takes characters 0 to 2 and the second starts at 3. An
    // empty entry between two commas is reported and skipped; a trailing comma adds nothing.
    const std::string script = settings.SimText(prefix + "loads", "");
    for (size_t begin = 0; begin < script.size();) {
      size_t end = script.find(',', begin);
      if (end == std::string::npos) end = script.size();
      if (std::optional<AdOutcome> parsed = AdOutcome::Parse(std::string_view(script).substr(begin, end - begin)))
        format.loads.push_back(*parsed);
      else
        Log::Warning("settings: " + settings.source + ": \"simulators." + prefix +
                     "loads\" has an entry that is neither ok nor fail:<code>; it is skipped");
      begin = end + 1;
    }
  }
  // Entries are "name" or "name:placement", split at the first colon: "A:p1,B" gives A with
  // placement p1 and B with none. A list without entries leaves the defaults in place, because the
  // network choice later divides by the list's size.
  if (settings.HasSimulator("ads.networks")) {
    std::vector<AdNetwork> networks;
    const std::string list = settings.SimText("ads.networks", "");
    for (size_t begin = 0; begin < list.size();) {
      size_t end = list.find(',', begin);
      if (end == std::string::npos) end = list.size();
      const std::string entry = list.substr(begin, end - begin);
      const size_t colon = entry.find(':');
      if (!entry.empty())
        networks.push_back(colon == std::string::npos ? AdNetwork{entry, ""}
                                                      : AdNetwork{entry.substr(0, colon), entry.substr(colon + 1)});
      begin = end + 1;
    }
    if (!networks.empty()) s.networks = std::move(networks);
  }
  s.revenue = settings.SimNumber("ads.revenue", s.revenue);
  s.countdown = settings.SimNumber("ads.countdown", s.countdown);
  s.rewardedEarlyClose = settings.SimChoice("ads.rewarded.early_close", {"false", "true"}, 0) == 1;
  // Windowed runs wait for a person to close the ad unless the setting below asks otherwise. This
  // must come first so that an explicit "ads.auto_close" wins; a value that yields no number then
  // falls back to 0.5, as autoClose is already empty.
  if (windowed) s.autoClose.reset();
  if (settings.HasSimulator("ads.auto_close")) {
    if (settings.SimText("ads.auto_close", "") == "off") s.autoClose.reset();
    else s.autoClose = settings.SimNumber("ads.auto_close", s.autoClose.value_or(0.5));
  }
  s.bannerRefresh = settings.SimNumber("ads.banner.refresh", s.bannerRefresh);
  return s;
}

AdMediationSimulator::AdMediationSimulator(AdMediationSimulatorSettings settings) : settings_(std::move(settings)) {
  // The lasting worker exists only with free threads; otherwise worker_ stays unjoinable, which
  // Flush and the destructor use to tell the two modes apart.
  if (settings_.freeThreads)
    worker_ = std::thread([this] {
      std::unique_lock lock(mutex_);
      for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        // Reached with an empty queue only when stop_ is set, so callbacks already queued still
        // run before the thread ends.
        if (queue_.empty()) return;
        Delivery next = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        // The lock is released while the callback runs, so the main loop can queue more work
        // meanwhile; busy_ marks the callback that has left the queue but not finished.
        lock.unlock();
        next();
        lock.lock();
        busy_ = false;
        if (queue_.empty()) idle_.notify_all();
      }
    });
}

// Sets stop_ under the lock so the worker cannot miss it between its check and its wait, then
// joins, since the thread uses this object's members.
AdMediationSimulator::~AdMediationSimulator() {
  if (!worker_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

// Without a current world time stands at 0, so due times set then equal the bare delays.
double AdMediationSimulator::Now() const {
  const World* world = World::TryCurrent();
  return world ? world->time().realtime : 0.0;
}

void AdMediationSimulator::SetSdkKey(std::string_view key) { keySet_ = !key.empty(); }

void AdMediationSimulator::SubscribeInitialized(std::function<void()> notice) {
  if (notice) initNotices_.push_back(std::move(notice));
}

void AdMediationSimulator::InitializeSdk() {
  if (!keySet_) {
    Log::Warning("ad mediation simulator: initialise asked without an SDK key; nothing starts");
    return;
  }
  // A second request before the due time does not postpone the first. Pump clears the due time, so
  // a later request starts a new initialisation and runs the notices again.
  if (!initDue_) initDue_ = Now() + settings_.initDelay;
}

void AdMediationSimulator::Subscribe(AdUnitFormat format, AdCallbacks callbacks) {
  formats_[Index(format)].subscribers.push_back(std::move(callbacks));
}

// Picks one callback by member pointer and queues a call for each subscriber that has it. The
// callback and its arguments are copied, so the queued call does not depend on the subscriber list
// or on ad state that changes before it runs.
template <typename Member, typename... Args>
void AdMediationSimulator::Deliver(AdUnitFormat format, Member member, Args... args) {
  for (const AdCallbacks& subscriber : formats_[Index(format)].subscribers) {
    const auto& callback = subscriber.*member;
    if (!callback) continue;
    due_.push_back([callback, args...] { callback(args...); });
  }
}

AdInfo AdMediationSimulator::NextAdInfo(FormatState& state, AdUnitFormat format) {
  // Networks take turns: with two of them the picks are 0, 1, 0. Each format has its own counter,
  // and the list must not be empty.
  const AdNetwork& network = settings_.networks[state.network++ % settings_.networks.size()];
  AdInfo info;
  info.adUnitIdentifier = state.unitId;
  info.format = std::string(AdUnitFormatText(format));
  info.networkName = network.name;
  info.networkPlacement = network.placement;
  info.revenue = settings_.revenue;
  return info;
}

void AdMediationSimulator::StartLoad(AdUnitFormat format, std::string_view adUnitId) {
  FormatState& state = formats_[Index(format)];
  state.unitId = std::string(adUnitId);
  if (state.loading) return;  // the load in flight gives the one result
  state.loading = true;
  state.loadDue = Now() + settings_.loadDelay;
  ++state.loads;
}

void AdMediationSimulator::LoadAd(AdUnitFormat format, std::string_view adUnitId) {
  if (!initialized_) {
    Log::Warning("ad mediation simulator: load asked before the SDK has initialised; dropped");
    return;
  }
  if (format == AdUnitFormat::Banner) return;
  StartLoad(format, adUnitId);
}

// Turns a due load into its result. Scripted outcomes are used up first, then every load follows
// the fill setting: with the script "fail:NoFill,ok" the first load fails, the second succeeds and
// the third uses fill.
void AdMediationSimulator::EndLoad(AdUnitFormat format) {
  FormatState& state = formats_[Index(format)];
  AdFormatSimSettings& sim = settings_.formats[Index(format)];
  state.loading = false;
  AdOutcome outcome = state.scripted < sim.loads.size() ? sim.loads[state.scripted++] : sim.fill;
  // Being offline overrides even a scripted success, and the script entry is used up all the same.
  if (DeviceInfo::Reachability() == InternetReachability::NotReachable) outcome.failure = AdErrorCode::NoNetwork;
  const std::string unit = state.unitId;
  if (outcome.failure) {
    // The error names the network whose turn it is without advancing the counter, so the next
    // successful load comes from that same network.
    const AdNetwork& network = settings_.networks[state.network % settings_.networks.size()];
    Deliver(format, &AdCallbacks::loadFailed, unit, ErrorOf(*outcome.failure, network.name));
    return;
  }
  AdInfo info = NextAdInfo(state, format);
  if (format == AdUnitFormat::Banner) {
    // A banner ad is kept in banner_ and not in state.ready, so IsAdReady stays false for banners.
    banner_.loaded = info;
    if (banner_.autoRefresh) banner_.nextRefresh = Now() + settings_.bannerRefresh;
  } else {
    state.ready = info;
  }
  Deliver(format, &AdCallbacks::loaded, unit, info);
  // A banner earns once it is seen: here when the ad arrives while visible, otherwise in
  // ShowBanner when it is revealed.
  if (format == AdUnitFormat::Banner && banner_.visible) Deliver(format, &AdCallbacks::revenuePaid, unit, info);
}

bool AdMediationSimulator::IsAdReady(AdUnitFormat format, std::string_view adUnitId) const {
  const FormatState& state = formats_[Index(format)];
  return initialized_ && state.ready && state.unitId == adUnitId;
}

void AdMediationSimulator::ShowAd(AdUnitFormat format, std::string_view adUnitId, std::string_view placement) {
  FormatState& state = formats_[Index(format)];
  const std::string unit(adUnitId);
  // Counted before the checks, so refused shows are included.
  ++state.shows;
  lastPlacement_ = std::string(placement);
  // The refusal leaves a ready ad in place, so it can still be shown once the current one has
  // closed.
  if (showing_ || !IsAdReady(format, adUnitId) || format == AdUnitFormat::Banner) {
    const AdErrorCode code = showing_ ? AdErrorCode::FullscreenAdAlreadyShowing : AdErrorCode::FullscreenAdNotReady;
    AdInfo info;
    info.adUnitIdentifier = unit;
    info.format = std::string(AdUnitFormatText(format));
    info.placement = std::string(placement);
    Deliver(format, &AdCallbacks::displayFailed, unit, ErrorOf(code, ""), info);
    return;
  }
  // The exchange comes before the scripted display failure, so a failed display uses the ad up too
  // and a new load is needed.
  AdInfo info = *std::exchange(state.ready, std::nullopt);  // showing uses the ad up
  info.placement = std::string(placement);
  if (const std::optional<AdErrorCode> failure = settings_.formats[Index(format)].display.failure) {
    Deliver(format, &AdCallbacks::displayFailed, unit, ErrorOf(*failure, info.networkName), info);
    return;
  }
  showing_ = Showing();  // not emplace(): clang rejects it for a nested type with member initialisers
  showing_->format = format;
  showing_->info = info;
  // The countdown and the automatic close are both measured from this moment.
  showing_->shownAt = Now();
  BuildTestAd();
  Deliver(format, &AdCallbacks::displayed, unit, info);
  Deliver(format, &AdCallbacks::revenuePaid, unit, info);
}

// Draws the ad described by showing_, which must be set beforehand. The cover fills the screen as
// the click area, and the title, countdown and close button are added after it.
void AdMediationSimulator::BuildTestAd() {
  Showing& ad = *showing_;
  GameObject& canvas = panels::AddOverlayCanvas(kAdCanvas, kSortingOrder);
  GameObject& cover = panels::AddCover(canvas, "AdBody", {0.05f, 0.05f, 0.08f, 0.96f});
  cover.AddComponent<Button>()->onClick().AddListener(*cover.GetComponent<Button>(), [this] { ClickAd(); });
  panels::AddText(canvas, "Title", {0, 160}, {900, 90}, "Test ad", 64);
  panels::AddText(canvas, "Format", {0, 70}, {900, 60},
                  (ad.format == AdUnitFormat::Rewarded ? "Rewarded" : "Interstitial") + std::string(" - ") +
                      ad.info.networkName,
                  36);
  ad.countdown = &panels::AddText(canvas, "Countdown", {0, -40}, {900, 80}, Seconds(settings_.countdown), 56);
  ad.close = &panels::AddTextButton(canvas, kCloseButton, {0, -200}, {260, 90}, "Close", [this] { CloseAd(); })
                  .gameObject();
  ad.canvas = &canvas;
  // Close normally stays hidden until the countdown ends. With early close a rewarded ad can be
  // dismissed before that, which gives a hidden callback without a reward.
  const bool closeAtOnce = ad.format == AdUnitFormat::Rewarded && settings_.rewardedEarlyClose;
  ad.close.Get()->SetActive(closeAtOnce);
}

void AdMediationSimulator::ClickAd() {
  if (!showing_) return;
  Deliver(showing_->format, &AdCallbacks::clicked, showing_->info.adUnitIdentifier, showing_->info);
}

void AdMediationSimulator::CloseAd() {
  if (!showing_) return;
  // The state is moved out and showing_ cleared before the canvas goes, leaving the data for the
  // hidden callback in a local. A second close then finds nothing to do.
  Showing ad = std::move(*showing_);
  showing_.reset();
  if (GameObject* canvas = ad.canvas.Get()) World::Current().Destroy(canvas);
  Deliver(ad.format, &AdCallbacks::hidden, ad.info.adUnitIdentifier, ad.info);
}

// Queues a hidden callback with no ad having been shown, to try how the game copes with one out of
// turn. The info carries only the format's last unit id and the format text.
void AdMediationSimulator::SendStrayHidden(AdUnitFormat format) {
  AdInfo info;
  info.adUnitIdentifier = formats_[Index(format)].unitId;
  info.format = std::string(AdUnitFormatText(format));
  Deliver(format, &AdCallbacks::hidden, info.adUnitIdentifier, info);
}

void AdMediationSimulator::UpdateAd(double now) {
  if (!showing_) return;
  Showing& ad = *showing_;
  const double elapsed = now - ad.shownAt;
  if (Text* text = ad.countdown.Get()) text->SetText(ad.countdownOver ? "" : Seconds(settings_.countdown - elapsed));
  // The small tolerance absorbs rounding in the time difference. With a countdown of 5 and an ad
  // shown at 10, this happens once, at 15; an automatic close of 0.5 follows at 15.5.
  if (!ad.countdownOver && elapsed + 1e-6 >= settings_.countdown) {
    ad.countdownOver = true;
    if (GameObject* close = ad.close.Get()) close->SetActive(true);
    if (ad.format == AdUnitFormat::Rewarded) {
      ad.rewarded = true;
      // The reward is queued before any close below, so when both fall in one frame the game hears
      // of the reward before hidden.
      Deliver(ad.format, &AdCallbacks::rewardReceived, ad.info.adUnitIdentifier, ad.info);
    }
  }
  // CloseAd resets showing_, which ad refers to, so this has to stay the last use of ad.
  if (ad.countdownOver && settings_.autoClose && elapsed + 1e-6 >= settings_.countdown + *settings_.autoClose)
    CloseAd();
}

void AdMediationSimulator::CreateBanner(std::string_view adUnitId, BannerPosition /*position*/) {
  if (!initialized_) {
    Log::Warning("ad mediation simulator: banner asked before the SDK has initialised; dropped");
    return;
  }
  // Creating again starts over: the earlier ad, its refresh time and its strip are dropped. A
  // nextRefresh of -1 means that none is scheduled.
  banner_.created = true;
  banner_.autoRefresh = true;
  banner_.unitId = std::string(adUnitId);
  banner_.loaded.reset();
  banner_.nextRefresh = -1;
  SetBannerVisible(false);
  StartLoad(AdUnitFormat::Banner, adUnitId);
}

void AdMediationSimulator::SetBannerExtraParameter(std::string_view, std::string_view key, std::string_view value) {
  banner_.extras.emplace_back(std::string(key), std::string(value));
}

void AdMediationSimulator::ShowBanner(std::string_view adUnitId) {
  if (!banner_.created || banner_.unitId != adUnitId) return;
  // Revenue is paid only on the change from hidden to visible; showing a visible banner again pays
  // nothing. If no ad has loaded yet, EndLoad pays when it arrives.
  const bool wasVisible = banner_.visible;
  SetBannerVisible(true);
  if (!wasVisible && banner_.loaded)
    Deliver(AdUnitFormat::Banner, &AdCallbacks::revenuePaid, banner_.unitId, *banner_.loaded);
}

void AdMediationSimulator::HideBanner(std::string_view adUnitId) {
  if (banner_.created && banner_.unitId == adUnitId) SetBannerVisible(false);
}

void AdMediationSimulator::StartBannerAutoRefresh(std::string_view adUnitId) {
  if (!banner_.created || banner_.unitId != adUnitId) return;
  banner_.autoRefresh = true;
  // A refresh already scheduled keeps its time; only a missing one is set. Before the first ad has
  // loaded nothing is scheduled here, as EndLoad does it.
  if (banner_.loaded && banner_.nextRefresh < 0) banner_.nextRefresh = Now() + settings_.bannerRefresh;
}

void AdMediationSimulator::SetBannerVisible(bool visible) {
  banner_.visible = visible;
  if (!visible) {
    if (GameObject* strip = banner_.strip.Get()) World::Current().Destroy(strip);
    banner_.strip = nullptr;
    return;
  }
  // An existing strip is reused. Without a world the visible flag is still set, but nothing is
  // drawn.
  if (banner_.strip || !World::TryCurrent()) return;
  // One below the full-screen ad's order, so a test ad covers the banner.
  GameObject& canvas = panels::AddOverlayCanvas(kBannerCanvas, kSortingOrder - 1);
  GameObject& strip = panels::AddBox(canvas, "BannerStrip", {0, 0}, {728, 90}, {0.1f, 0.1f, 0.12f, 0.95f});
  auto& rect = *strip.GetComponent<RectTransform>();
  // Anchors and pivot at the middle of the bottom edge make position 0, 0 rest the strip on that
  // edge.
  rect.SetAnchorMin({0.5f, 0});
  rect.SetAnchorMax({0.5f, 0});
  rect.SetPivot({0.5f, 0});
  rect.SetAnchoredPosition({0, 0});
  panels::AddText(strip, "Label", {0, 0}, {728, 90}, "Test banner", 30);
  auto* button = strip.AddComponent<Button>();
  button->onClick().AddListener(*button, [this] {
    // Reads the ad at click time, so after a refresh the click reports the newer one.
    if (banner_.loaded) Deliver(AdUnitFormat::Banner, &AdCallbacks::clicked, banner_.unitId, *banner_.loaded);
  });
  // Holds the canvas, not the box inside it, so that hiding destroys the whole overlay.
  banner_.strip = &canvas;
}

std::vector<std::string> AdMediationSimulator::DebuggerLines() const {
  std::vector<std::string> lines;
  lines.push_back(std::string("SDK key: ") + (keySet_ ? "set" : "missing"));
  lines.push_back(std::string("Initialised: ") + (initialized_ ? "yes" : "no"));
  for (size_t i = 0; i < 3; ++i) {
    const FormatState& state = formats_[i];
    std::string line = std::string(kFormatKeys[i]) + ": " + std::to_string(state.loads) + " loads, ";
    if (i == Index(AdUnitFormat::Banner))
      line += banner_.created ? (banner_.visible ? "shown" : "hidden") : "not created";
    else line += state.loading ? "loading" : state.ready ? "ready" : "empty";
    lines.push_back(std::move(line));
  }
  lines.push_back(std::string("Test ad on screen: ") + (showing_ ? "yes" : "no"));
  return lines;
}

void AdMediationSimulator::RunOnWorker(std::vector<Delivery> batch) {
  if (batch.empty()) return;
  if (!settings_.freeThreads) {
    // The default mode runs the callbacks on a short-lived thread and waits for it. The game hears
    // them off the main thread yet in step with it, and the join is what allows batch to be
    // captured by reference.
    std::thread worker([&batch] {
      for (Delivery& delivery : batch) delivery();
    });
    worker.join();
    return;
  }
  {
    std::lock_guard lock(mutex_);
    for (Delivery& delivery : batch) queue_.push_back(std::move(delivery));
  }
  wake_.notify_one();
}

// Hands over what is queued without waiting for the next Pump and returns when it has run.
void AdMediationSimulator::Flush() {
  RunOnWorker(std::exchange(due_, {}));
  if (!worker_.joinable()) return;
  std::unique_lock lock(mutex_);
  // An empty queue is not enough, because the worker takes a callback out before running it; busy_
  // covers that gap.
  idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void AdMediationSimulator::Pump(double realtime) {
  if (initDue_ && *initDue_ <= realtime + kDueSlack) {
    // Cleared before the notices run, so a notice that asks for initialisation again can set a new
    // due time.
    initDue_.reset();
    initialized_ = true;
    // Iterates over a copy because a notice may subscribe another, which could reallocate the
    // list; the newcomer waits for the next initialisation.
    std::vector<std::function<void()>> notices = initNotices_;
    for (auto& notice : notices) notice();
  }
  for (size_t i = 0; i < 3; ++i) {
    FormatState& state = formats_[i];
    if (state.loading && state.loadDue <= realtime + kDueSlack) EndLoad(static_cast<AdUnitFormat>(i));
  }
  if (banner_.created && banner_.autoRefresh && banner_.nextRefresh >= 0 && banner_.nextRefresh <= realtime + kDueSlack) {
    // Cleared so that the refresh starts only one load; EndLoad sets the next time when the ad
    // arrives.
    banner_.nextRefresh = -1;
    StartLoad(AdUnitFormat::Banner, banner_.unitId);
  }
  UpdateAd(realtime);
  // The exchange empties due_ before any callback runs. A delivery caused by a callback, such as
  // one that shows an ad, therefore joins a new list and waits for the next Pump or Flush.
  RunOnWorker(std::exchange(due_, {}));
}

}  // namespace plat::sdk
