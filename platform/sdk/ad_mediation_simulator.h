#pragma once
// The ad-mediation SDK's local stand-in, as the real SDK behaves in its test
// mode. Loads end after a delay with an outcome from a per-format script,
// then from the format's fill setting; without internet they fail with a
// network error. A shown interstitial or rewarded ad is a full-screen test ad
// on a canvas above everything (a cover that takes every touch, "Test ad"
// with the format and network, a real-time countdown, then the close button
// "AdClose"); the banner is a strip at the bottom centre while shown.
//
// Ad and revenue callbacks are delivered on a worker thread. Synchronised
// (the default), the frame in which a callback is due waits for the worker,
// so the handlers' queued work runs in that frame's late step and runs
// reproduce; free, the worker runs on its own. The initialised notice runs
// on the main loop.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/scene/object.h"
#include "platform/sdk/ad_mediation_sdk.h"

namespace plat {
class GameObject;
class Text;
}  // namespace plat

namespace plat::sdk {

class SdkSettings;

// One load or display outcome: success, or a failure with its code.
struct AdOutcome {
  std::optional<AdErrorCode> failure;
  static std::optional<AdOutcome> Parse(std::string_view text);  // "ok" or "fail:<code>"
};

struct AdNetwork {
  std::string name;
  std::string placement;
};

struct AdFormatSimSettings {
  std::vector<AdOutcome> loads;  // the first loads' outcomes, in order
  AdOutcome fill;                // every later load
  AdOutcome display;
};

struct AdMediationSimulatorSettings {
  double initDelay = 1.0;  // engine real seconds
  double loadDelay = 2.0;
  bool freeThreads = false;
  AdFormatSimSettings formats[3];
  std::vector<AdNetwork> networks{{"TestNetwork", "test-network-placement"}};
  double revenue = 0.01;
  double countdown = 5.0;
  bool rewardedEarlyClose = false;
  std::optional<double> autoClose = 0.5;  // seconds after the countdown; none: the player closes it
  double bannerRefresh = 30.0;

  // Reads the "ads.*" simulator settings; `windowed` turns the automatic close off by default.
  static AdMediationSimulatorSettings From(const SdkSettings& settings, bool windowed);
};

class AdMediationSimulator final : public IAdMediationSdk {
 public:
  static constexpr const char* kAdCanvas = "TestAd";
  static constexpr const char* kBannerCanvas = "TestBanner";
  static constexpr const char* kCloseButton = "AdClose";
  static constexpr int kSortingOrder = 30000;

  explicit AdMediationSimulator(AdMediationSimulatorSettings settings = {});
  ~AdMediationSimulator() override;

  void SetSdkKey(std::string_view key) override;
  void SubscribeInitialized(std::function<void()> notice) override;
  void InitializeSdk() override;
  bool IsInitialized() const override { return initialized_; }

  void Subscribe(AdUnitFormat format, AdCallbacks callbacks) override;
  void LoadAd(AdUnitFormat format, std::string_view adUnitId) override;
  bool IsAdReady(AdUnitFormat format, std::string_view adUnitId) const override;
  void ShowAd(AdUnitFormat format, std::string_view adUnitId, std::string_view placement) override;

  void CreateBanner(std::string_view adUnitId, BannerPosition position) override;
  void SetBannerExtraParameter(std::string_view adUnitId, std::string_view key, std::string_view value) override;
  void ShowBanner(std::string_view adUnitId) override;
  void HideBanner(std::string_view adUnitId) override;
  void StartBannerAutoRefresh(std::string_view adUnitId) override;

  std::vector<std::string> DebuggerLines() const override;

  // The frame hook: ends loads, moves the test ad's countdown and delivers
  // the callbacks due at `realtime`.
  void Pump(double realtime);
  // A hidden callback for the format's last ad with no ad on screen, as some
  // networks send after a failed display.
  void SendStrayHidden(AdUnitFormat format);
  // Waits for the worker to deliver everything handed to it.
  void Flush();

  AdMediationSimulatorSettings& settings() { return settings_; }
  int loadCount(AdUnitFormat format) const { return formats_[Index(format)].loads; }
  // Show requests per format and the placement of the last one.
  int showCount(AdUnitFormat format) const { return formats_[Index(format)].shows; }
  const std::string& lastPlacement() const { return lastPlacement_; }
  bool adShowing() const { return showing_.has_value(); }
  bool bannerVisible() const { return banner_.visible; }
  bool bannerCreated() const { return banner_.created; }

 private:
  struct FormatState {
    std::vector<AdCallbacks> subscribers;
    std::string unitId;
    bool loading = false;
    double loadDue = 0;
    std::optional<AdInfo> ready;
    int loads = 0;
    int shows = 0;
    size_t scripted = 0;  // scripted outcomes used
    size_t network = 0;   // next network of the cycle
  };
  struct Showing {
    AdUnitFormat format = AdUnitFormat::Interstitial;
    AdInfo info;
    double shownAt = 0;
    bool rewarded = false;  // the reward has been reported
    bool countdownOver = false;
    Ref<GameObject> canvas;
    Ref<Text> countdown;
    Ref<GameObject> close;
  };
  struct BannerState {
    bool created = false;
    bool visible = false;
    bool autoRefresh = false;
    std::string unitId;
    std::optional<AdInfo> loaded;
    double nextRefresh = -1;
    std::vector<std::pair<std::string, std::string>> extras;
    Ref<GameObject> strip;
  };
  using Delivery = std::function<void()>;

  static size_t Index(AdUnitFormat format) { return static_cast<size_t>(format); }
  double Now() const;
  void StartLoad(AdUnitFormat format, std::string_view adUnitId);
  void EndLoad(AdUnitFormat format);
  AdInfo NextAdInfo(FormatState& state, AdUnitFormat format);
  // Hands every subscriber's `member` the arguments, on the worker, in this frame.
  template <typename Member, typename... Args>
  void Deliver(AdUnitFormat format, Member member, Args... args);
  void BuildTestAd();
  void CloseAd();
  void ClickAd();
  void UpdateAd(double now);
  void SetBannerVisible(bool visible);
  void RunOnWorker(std::vector<Delivery> batch);

  AdMediationSimulatorSettings settings_;
  bool keySet_ = false;
  bool initialized_ = false;
  std::vector<std::function<void()>> initNotices_;
  std::optional<double> initDue_;
  FormatState formats_[3];
  std::optional<Showing> showing_;
  BannerState banner_;
  std::vector<Delivery> due_;
  std::string lastPlacement_;  // handed to the worker at the next pump

  // The free-running worker.
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Delivery> queue_;
  bool busy_ = false;
  bool stop_ = false;
  std::thread worker_;
};

}  // namespace plat::sdk
