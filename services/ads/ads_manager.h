#pragma once
// The one component that talks to the ad-mediation SDK, shared by both games.
// It starts the SDK when the consent flow allows it, keeps one interstitial,
// one rewarded ad and the bottom banner loaded (failed loads retry after
// 2^min(6, n) seconds), decides whether an interstitial may show now (the
// remote switch and the interval between full-screen ads), mutes the game
// while a full-screen ad is on screen, and reports every step of every ad to
// analytics and attribution.
//
// SDK callbacks may arrive on any thread: each handler only queues a closure
// (the callback's information and a weak handle of the manager) on the
// dispatcher's shared queue; the closure does the work on the main thread in
// the late step, and does nothing once the manager is gone.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/sdk/ad_mediation_sdk.h"

namespace Qorv::Loftra {

using Action = std::function<void()>;

class AdsManager final : public plat::Component {
 public:
  static constexpr float kWaitRewardedSeconds = 0.3f;
  static constexpr float kFirstLoadDelay = 1.0f;
  static constexpr float kReloadDelay = 1.0f;
  static constexpr float kBannerShowDelay = 10.0f;
  static constexpr std::string_view kTotalRevenueKey = "Total_Revenue";
  static constexpr std::string_view kRewardNotReadyToast = "Failed to load Reward Ad!";

  // The first manager created; it survives scene loads.
  static AdsManager* instance() { return instance_.Get(); }

  bool doneAdsInterval = true;
  // The hand-over's wait, made before the manager's first frame.
  float waitRewarded = 0;
  static inline Action actionRewarded;
  static inline Action actionFullAds;
  static inline std::string forceAdsPosition;
  static inline std::string rewardAdsPosition;
  std::string MediationSdkKey;
  std::string InterstitialAdUnitId;
  std::string RewardedAdUnitId;
  std::string BannerAdUnitId;
  static constexpr std::array<std::string_view, 4> BiddingNetworkNames{"Google AdMob", "Google AdMob Native",
                                                                       "AdMob Native", "AdMob"};
  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;
  int bannerRetryAttempt = 0;
  bool IsInited = false;
  bool isAdsShowing = false;
  bool isBannerShowing = false;

  // The retry delay after the n-th consecutive failure: 2^min(6, n) seconds.
  static float RetryDelay(int attempt);

  void InitMediationSdk();

  // Interstitials.
  void ShowAdUnit(Action actionDone, std::string_view position, bool ignore_ads_interval);
  void CheckShowAdsIOS(Action actionDone, std::string_view position) { ShowAdUnit(std::move(actionDone), position, false); }
  void LoadFullAds() { LoadInterstitial(); }
  void LoadInterstitial();
  bool IsInterstitialReady() const;
  static bool CheckInternet();
  void SetAdsInterval();
  void CheckResetAdsInterval();

  // Rewarded ads.
  void ShowRewardVideo(Action actionFinish, std::string_view position);
  void LoadRewardedAd();
  bool IsRewardedAdsReady() const;

  // The banner.
  void ShowBanner();
  void HideBanner();
  void DelayInitBanner();
  void ToggleBannerVisibility();

  // One paid impression of any format.
  void ImpressionSuccessEvent(const plat::sdk::AdInfo& adInfo);

 protected:
  void Awake() override;
  void Start() override;

 private:
  using Self = plat::Ref<AdsManager>;

  plat::sdk::IAdMediationSdk& Sdk() const;
  void OnSdkInitialized();
  void InitializeInterstitialAds();
  void InitializeRewardedAds();
  void InitializeBannerAds();
  void CreateBanner(bool autoRefresh);
  // Queues `work` for the main thread's late step; it runs only while the manager lives.
  static void Post(Self self, std::function<void(AdsManager&)> work);
  // Runs a completion taken out of its slot; one that throws is logged.
  static void RunCompletion(Action& slot, std::string_view what);

  void OnInterstitialLoaded(const plat::sdk::AdInfo& info);
  void OnInterstitialLoadFailed(const plat::sdk::AdErrorInfo& error);
  void OnInterstitialDisplayed(const plat::sdk::AdInfo& info);
  void OnInterstitialDisplayFailed(const plat::sdk::AdErrorInfo& error, const plat::sdk::AdInfo& info);
  void OnInterstitialClicked(const plat::sdk::AdInfo& info);
  void OnInterstitialHidden();
  void OnRewardedLoaded(const plat::sdk::AdInfo& info);
  void OnRewardedLoadFailed(const plat::sdk::AdErrorInfo& error);
  void OnRewardedDisplayed(const plat::sdk::AdInfo& info);
  void OnRewardedDisplayFailed(const plat::sdk::AdErrorInfo& error, const plat::sdk::AdInfo& info);
  void OnRewardedClicked(const plat::sdk::AdInfo& info);
  void OnRewardedHidden();
  void OnRewardReceived();
  void OnBannerLoaded(const plat::sdk::AdInfo& info);
  void OnBannerLoadFailed(const plat::sdk::AdErrorInfo& error);
  void OnBannerClicked(const plat::sdk::AdInfo& info);

  plat::Routine WaitEndAdsInterval();
  plat::Routine IE_LoadRewardedAd(float delay);
  plat::Routine WaitRewarded();

  bool callbacksSubscribed_ = false;
  static inline plat::Ref<AdsManager> instance_;
};

}  // namespace Qorv::Loftra
