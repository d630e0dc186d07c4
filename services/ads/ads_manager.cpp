/*
 * Runs the interstitial, rewarded and banner ads of the mediation SDK: loading, retrying, showing,
 * reporting and handing the result back to the game. InitMediationSdk comes first; when the SDK
 * reports that it is initialized, each format subscribes its callbacks and starts its first load.
 * Ad callbacks do no work themselves but queue it on the update dispatcher, whose turn runs the
 * On... handlers. A show request parks its completion in a slot, and a later handler takes it out
 * and runs it. Interstitials are further held back by doneAdsInterval, which WaitEndAdsInterval
 * raises again after a real-time wait.
 */
#include "services/ads/ads_manager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "framework/core/manager_update_dispatcher.h"
#include "platform/audio/audio_listener.h"
#include "platform/device/device_info.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/sdk/sdk.h"
#include "platform/storage/preferences.h"
#include "platform/ui/toast.h"
#include "platform/world/world.h"
#include "services/analytics/analytics_records.h"
#include "services/analytics/tracker_controller.h"
#include "services/attribution/attribution_event_tracking.h"
#include "services/remote/manager.h"
#include "services/remote/remote_config_control.h"

namespace Qorv::Loftra {
namespace {

using plat::sdk::AdErrorInfo;
using plat::sdk::AdInfo;
using plat::sdk::AdUnitFormat;
using Record = Analytics::Feature_AD_TRACK;
using Services::AttributionEventTracking;

// An ad_track record of `action` and `format`; the internet status is filled in every record.
Record AdTrack(Record::ActionName action, Record::AdFormat format) {
  Record record;
  record.action_name = action;
  record.ad_format = format;
  record.ad_platform = Record::AdPlatform::AppLovin;
  record.status_internet = AdsManager::CheckInternet() ? "1" : "0";
  return record;
}

void Send(const Record& record) { Analytics::Tracker::LogEvent(record); }

void SetVolume(float volume) { plat::AudioListener::SetVolume(volume); }

const Services::RemoteValues& Remote() { return Services::RemoteConfigControl::Current(); }

}  // namespace

// Doubles the wait with each failed attempt and clamps the exponent to 0 through 6: attempt 1
// gives 2 s, attempt 3 gives 8 s, and attempt 6 or later gives 64 s.
float AdsManager::RetryDelay(int attempt) { return std::pow(2.0f, static_cast<float>(std::clamp(attempt, 0, 6))); }

bool AdsManager::CheckInternet() {
  return plat::DeviceInfo::Reachability() != plat::InternetReachability::NotReachable;
}

plat::sdk::IAdMediationSdk& AdsManager::Sdk() const { return plat::sdk::Sdk::Get().ads(); }

void AdsManager::Awake() {
  if (!instance_) {
    instance_ = this;
    // A new run's manager: nothing of an earlier run's requests is left.
    actionRewarded = nullptr;
    actionFullAds = nullptr;
    forceAdsPosition.clear();
    rewardAdsPosition.clear();
  } else if (instance_.Get() != this) {
    // This destroy is deferred to the end of the frame, so the return is what keeps a duplicate
    // from going on to persist across scenes and set itself up.
    plat::Destroy(&gameObject());
    return;
  }
  plat::DontDestroyOnLoad(&gameObject());
  const plat::sdk::AdSettings& ids = plat::sdk::Sdk::Get().settings().ads;
  MediationSdkKey = ids.sdkKey;
  InterstitialAdUnitId = ids.interstitialUnit;
  RewardedAdUnitId = ids.rewardedUnit;
  BannerAdUnitId = ids.bannerUnit;
  // These names are what the Invoke calls in this class pass as strings, so renaming one means
  // changing both places; the compiler does not check it.
  DefineOperation("LoadFullAds", [this] { LoadFullAds(); });
  DefineOperation("LoadInterstitial", [this] { LoadInterstitial(); });
  DefineOperation("ShowBanner", [this] { ShowBanner(); });
  DefineOperation("DelayInitBanner", [this] { DelayInitBanner(); });
}

void AdsManager::Start() { waitRewarded = kWaitRewardedSeconds; }

// ---- Launch -----------------------------------------------------------------

void AdsManager::InitMediationSdk() {
  // Guards the subscription alone, so that a repeated call does not make OnSdkInitialized run
  // twice per event; the key and the initialize call are still sent each time.
  if (!IsInited) {
    IsInited = true;
    Sdk().SubscribeInitialized([self = Self(this)] {
      if (AdsManager* manager = self.Get()) manager->OnSdkInitialized();
    });
  }
  Sdk().SetSdkKey(MediationSdkKey);
  Sdk().InitializeSdk();
}

void AdsManager::OnSdkInitialized() {
  // The flag is raised after all three calls because each of them tests it before subscribing;
  // raised earlier, the later formats would get no callbacks. If the SDK reports initialization
  // again, the calls skip subscribing but still start their loads and the banner.
  InitializeInterstitialAds();
  InitializeRewardedAds();
  InitializeBannerAds();
  callbacksSubscribed_ = true;
}

void AdsManager::Post(Self self, std::function<void(AdsManager&)> work) {
  // The Ref is resolved when the queued work runs, not when it is queued, so work left over from a
  // destroyed manager is dropped. The ad data is captured by value because the SDK callback has
  // returned by then.
  Scripts::ManagerUpdateDispatcher::actionCallBack().Enqueue([self, work = std::move(work)] {
    if (AdsManager* manager = self.Get()) work(*manager);
  });
}

void AdsManager::RunCompletion(Action& slot, std::string_view what) {
  // Empties the slot before the call, so a completion runs at most once and may itself request
  // another ad: the new completion it parks in the same slot is not wiped afterwards.
  Action completion = std::exchange(slot, nullptr);
  if (!completion) return;
  // An exception from game code stops here, so the caller still gets to restart the interval,
  // reload the ad and restore the sound.
  try {
    completion();
  } catch (const std::exception& e) {
    plat::Log::Error("AdsManager: the " + std::string(what) + " completion failed: " + e.what());
  } catch (...) {
    plat::Log::Error("AdsManager: the " + std::string(what) + " completion failed");
  }
}

// ---- Interstitials --------------------------------------------------------------

void AdsManager::InitializeInterstitialAds() {
  // Subscribing a second time would deliver each event twice, and with it double the records, the
  // retries and the revenue added to the stored total.
  if (!callbacksSubscribed_) {
    const Self self(this);
    plat::sdk::AdCallbacks callbacks;
    callbacks.loaded = [self](std::string, AdInfo info) {
      Post(self, [info](AdsManager& m) { m.OnInterstitialLoaded(info); });
    };
    callbacks.loadFailed = [self](std::string, AdErrorInfo error) {
      Post(self, [error](AdsManager& m) { m.OnInterstitialLoadFailed(error); });
    };
    callbacks.displayed = [self](std::string, AdInfo info) {
      Post(self, [info](AdsManager& m) { m.OnInterstitialDisplayed(info); });
    };
    callbacks.displayFailed = [self](std::string, AdErrorInfo error, AdInfo info) {
      Post(self, [error, info](AdsManager& m) { m.OnInterstitialDisplayFailed(error, info); });
    };
    callbacks.clicked = [self](std::string, AdInfo info) {
      Post(self, [info](AdsManager& m) { m.OnInterstitialClicked(info); });
    };
    callbacks.hidden = [self](std::string, AdInfo) { Post(self, [](AdsManager& m) { m.OnInterstitialHidden(); }); };
    callbacks.revenuePaid = [self](std::string, AdInfo info) {
      Post(self, [info](AdsManager& m) { m.ImpressionSuccessEvent(info); });
    };
    Sdk().Subscribe(AdUnitFormat::Interstitial, std::move(callbacks));
  }
  Invoke("LoadFullAds", kFirstLoadDelay);
}

void AdsManager::LoadInterstitial() {
  if (!Sdk().IsInitialized()) {
    // Waiting for the SDK and failing to load share one counter. Two rounds without the SDK and
    // then a failed load wait 2, 4 and 8 s, until OnInterstitialLoaded sets the counter back to 0.
    ++interstitialRetryAttempt;
    plat::Log::Info("Load Full Ads - SDK not ready");
    Invoke("LoadInterstitial", RetryDelay(interstitialRetryAttempt));
    return;
  }
  // An ad that is already loaded is kept, and no request record is sent for it, so request records
  // match real load calls.
  if (Sdk().IsAdReady(AdUnitFormat::Interstitial, InterstitialAdUnitId)) {
    plat::Log::Info("Load Full Ads - AdsIsReady - Not Load");
    return;
  }
  Sdk().LoadAd(AdUnitFormat::Interstitial, InterstitialAdUnitId);
  Send(AdTrack(Record::ActionName::_request, Record::AdFormat::inter));
}

bool AdsManager::IsInterstitialReady() const {
  return Sdk().IsInitialized() && Sdk().IsAdReady(AdUnitFormat::Interstitial, InterstitialAdUnitId);
}

void AdsManager::OnInterstitialLoaded(const AdInfo& info) {
  interstitialRetryAttempt = 0;
  Record record = AdTrack(Record::ActionName::_load, Record::AdFormat::inter);
  record.ad_unit_name = info.adUnitIdentifier;
  record.ad_source = info.networkName;
  Send(record);
}

void AdsManager::OnInterstitialLoadFailed(const AdErrorInfo& error) {
  // Counts before computing the delay, so the first failure after a successful load waits 2 s and
  // not 1 s.
  ++interstitialRetryAttempt;
  Invoke("LoadInterstitial", RetryDelay(interstitialRetryAttempt));
  Record record = AdTrack(Record::ActionName::_load_fail, Record::AdFormat::inter);
  record.mediation_error_info = error.mediatedNetworkErrorMessage;
  record.network_error_info = error.message;
  Send(record);
}

void AdsManager::OnInterstitialDisplayed(const AdInfo& info) {
  // Game sound is muted while the ad plays; OnInterstitialHidden and OnInterstitialDisplayFailed
  // both turn it back on.
  SetVolume(0);
  Record record = AdTrack(Record::ActionName::_show, Record::AdFormat::inter);
  record.ad_unit_name = info.adUnitIdentifier;
  record.ad_source = info.networkName;
  record.placement = forceAdsPosition;
  Send(record);
}

void AdsManager::OnInterstitialClicked(const AdInfo& info) {
  Record record = AdTrack(Record::ActionName::_click, Record::AdFormat::inter);
  record.ad_unit_name = info.adUnitIdentifier;
  record.ad_source = info.networkName;
  record.placement = forceAdsPosition;
  Send(record);
}

void AdsManager::OnInterstitialHidden() {
  plat::Log::Info("Interstitial dismissed - end pause game");
  if (actionFullAds) {
    // The completion runs first and the interval starts afterwards, so the time between ads counts
    // from the closing of this ad and not from its opening.
    RunCompletion(actionFullAds, "interstitial");
    doneAdsInterval = false;
    StartRoutine(WaitEndAdsInterval());
  }
  Invoke("LoadInterstitial", kReloadDelay);
  AttributionEventTracking::InterstitialClosed(forceAdsPosition);
  SetVolume(1);
}

void AdsManager::OnInterstitialDisplayFailed(const AdErrorInfo& error, const AdInfo& info) {
  plat::Log::Info("Interstitial failed to display with error code: " + std::string(AdErrorCodeName(error.code)) +
                  " " + error.message);
  // A failed display still completes the request, because the game is waiting on the slot that
  // ShowAdUnit filled and no hidden event is relied on here. It also costs a full interval, just
  // as a shown ad does.
  if (actionFullAds) {
    RunCompletion(actionFullAds, "interstitial");
    doneAdsInterval = false;
    StartRoutine(WaitEndAdsInterval());
  }
  Invoke("LoadInterstitial", kReloadDelay);
  Record record = AdTrack(Record::ActionName::_show_fail, Record::AdFormat::inter);
  record.ad_unit_name = info.adUnitIdentifier;
  record.mediation_error_info = error.mediatedNetworkErrorMessage;
  record.ad_source = info.networkName;
  record.network_error_info = error.message;
  record.placement = forceAdsPosition;
  Send(record);
  AttributionEventTracking::InterstitialDisplayFailed(forceAdsPosition);
  SetVolume(1);
}

void AdsManager::ShowAdUnit(Action actionDone, std::string_view position, bool ignore_ads_interval) {
  // Stored before any check because the handlers and records that follow read the placement from
  // this member, long after the caller's string_view may have expired.
  forceAdsPosition = std::string(position);
  // The completion stays in a local until an ad is really going to show, so the early exits run it
  // without touching one that is parked in actionFullAds.
  Action done = std::move(actionDone);
  const int32_t enabled = Remote().fullads_enable;
  // Exactly 0 switches interstitials off; any other value lets the request go on to the interval
  // check.
  if (enabled == 0) {
    plat::Log::Info("fullads_enable_" + std::to_string(enabled));
    RunCompletion(done, "interstitial");
    return;
  }
  // ignore_ads_interval skips this wait but neither the remote switch above nor the readiness
  // check below.
  if (!ignore_ads_interval && !doneAdsInterval) {
    plat::Log::Info("miss time");
    RunCompletion(done, "interstitial");
    return;
  }
  if (IsInterstitialReady()) {
    plat::Log::Info("ad ready, show ad");
    // All state is set before ShowAd, so the display and close handlers find the completion in its
    // slot, and another request meanwhile ends at the interval check.
    doneAdsInterval = false;
    actionFullAds = std::move(done);
    isAdsShowing = true;
    Sdk().ShowAd(AdUnitFormat::Interstitial, InterstitialAdUnitId, forceAdsPosition);
    return;
  }
  plat::Log::Info("ad not ready");
  // With no ad to wait for, the game continues at once and the failed show is reported afterwards.
  RunCompletion(done, "interstitial");
  Record record = AdTrack(Record::ActionName::_show_fail, Record::AdFormat::inter);
  record.network_error_info = "ad_not_ready";
  record.placement = forceAdsPosition;
  Send(record);
  if (Services::Manager* manager = Services::Manager::instance())
    manager->LogEventAnalytics(CheckInternet() ? "InterstitialNotReady_InternetReady"
                                               : "InterstitialNotReady_InternetNotReady");
  AttributionEventTracking::InterstitialNotReady(forceAdsPosition);
  if (Services::Manager* manager = Services::Manager::instance()) manager->LogEventAnalytics("InterstitialNotReady");
}

void AdsManager::SetAdsInterval() {
  doneAdsInterval = false;
  StartRoutine(WaitEndAdsInterval());
}

void AdsManager::CheckResetAdsInterval() {
  // Does nothing unless a show request has set the mark. Clearing the mark makes a second call
  // harmless to the interval: it returns here and does not start another wait.
  if (!isAdsShowing) return;
  plat::Log::Info("Reset AdsShowing");
  isAdsShowing = false;
  doneAdsInterval = false;
  StartRoutine(WaitEndAdsInterval());
}

plat::Routine AdsManager::WaitEndAdsInterval() {
  // A negative remote value counts as 0, so -5 gives no extra wait and 30 gives 30 s. The value is
  // read before the wait, so a remote change during it applies from the next interval.
  const float seconds = static_cast<float>(std::max(0, Remote().ads_interval));
  // Real seconds are used, so a changed or stopped game clock does not stretch the interval.
  co_await plat::WaitForSecondsRealtime{seconds};
  doneAdsInterval = true;
}

// ---- Rewarded ads -------------------------------------------------------------

void AdsManager::InitializeRewardedAds() {
  if (!callbacksSubscribed_) {
    const Self self(this);
    plat::sdk::AdCallbacks callbacks;
    callbacks.loaded = [self](std::string, AdInfo info) {
      Post(self, [info](AdsManager& m) { m.OnRewardedLoaded(info); });
    };
    callbacks.loadFailed = [self](std::string, AdErrorInfo error) {
      Post(self, [error](AdsManager& m) { m.OnRewardedLoadFailed(error); });
    };
    callbacks.displayed = [self](std::string, AdInfo info) {
      Post(self, [info](AdsManager& m) { m.OnRewardedDisplayed(info); });
    };
    callbacks.displayFailed = [self](std::string, AdErrorInfo error, AdInfo info) {
      Post(self, [error, info](AdsManager& m) { m.OnRewardedDisplayFailed(error, info); });
    };
    callbacks.clicked = [self](std::string, AdInfo info) {
      Post(self, [info](AdsManager& m) { m.OnRewardedClicked(info); });
    };
    callbacks.hidden = [self](std::string, AdInfo) { Post(self, [](AdsManager& m) { m.OnRewardedHidden(); }); };
    callbacks.rewardReceived = [self](std::string, AdInfo) {
      Post(self, [](AdsManager& m) { m.OnRewardReceived(); });
    };
    callbacks.revenuePaid = [self](std::string, AdInfo info) {
      Post(self, [info](AdsManager& m) { m.ImpressionSuccessEvent(info); });
    };
    Sdk().Subscribe(AdUnitFormat::Rewarded, std::move(callbacks));
  }
  StartRoutine(IE_LoadRewardedAd(1));
}

plat::Routine AdsManager::IE_LoadRewardedAd(float delay) {
  // Real time again, so a reload goes ahead while the game clock is stopped. Callers pass 1 s for
  // a normal reload and RetryDelay after a failure.
  co_await plat::WaitForSecondsRealtime{delay};
  LoadRewardedAd();
}

void AdsManager::LoadRewardedAd() {
  if (!Sdk().IsInitialized()) return;  // the initialised handler asks again
  // Unlike LoadInterstitial, this asks for an ad without first testing whether one is ready.
  Sdk().LoadAd(AdUnitFormat::Rewarded, RewardedAdUnitId);
  Send(AdTrack(Record::ActionName::_request, Record::AdFormat::reward_ads));
}

bool AdsManager::IsRewardedAdsReady() const { return Sdk().IsAdReady(AdUnitFormat::Rewarded, RewardedAdUnitId); }

void AdsManager::ShowRewardVideo(Action actionFinish, std::string_view position) {
  rewardAdsPosition = std::string(position);
  // IsRewardedAdsReady does not test initialization itself, so that is checked first; the short
  // circuit keeps the SDK from being asked about an ad before it is ready.
  if (Sdk().IsInitialized() && IsRewardedAdsReady()) {
    // The slot is filled on this path alone. When no ad is ready, actionFinish is discarded unrun,
    // so the player gets the toast and no reward.
    actionRewarded = std::move(actionFinish);
    isAdsShowing = true;
    Sdk().ShowAd(AdUnitFormat::Rewarded, RewardedAdUnitId, rewardAdsPosition);
    return;
  }
  if (Services::Manager* manager = Services::Manager::instance()) manager->ShowMessage(kRewardNotReadyToast);
  else plat::Toast::Show(std::string(kRewardNotReadyToast));
  Record record = AdTrack(Record::ActionName::_show_fail, Record::AdFormat::reward_ads);
  record.network_error_info = "ad_not_ready";
  record.placement = rewardAdsPosition;
  Send(record);
  AttributionEventTracking::RewardedNotReady(rewardAdsPosition);
}

void AdsManager::OnRewardedLoaded(const AdInfo& info) {
  plat::Log::Info("Rewarded ad loaded");
  rewardedRetryAttempt = 0;
  Record record = AdTrack(Record::ActionName::_load, Record::AdFormat::reward_ads);
  record.ad_unit_name = info.adUnitIdentifier;
  record.ad_source = info.networkName;
  Send(record);
}

void AdsManager::OnRewardedLoadFailed(const AdErrorInfo& error) {
  // The first failure retries after 2 s and the second after 4 s; OnRewardedLoaded resets the
  // counter.
  ++rewardedRetryAttempt;
  plat::Log::Info("Rewarded ad failed to load with error code: " + std::string(AdErrorCodeName(error.code)) + " " +
                  error.message);
  StartRoutine(IE_LoadRewardedAd(RetryDelay(rewardedRetryAttempt)));
  AttributionEventTracking::RewardedLoadFailed(rewardAdsPosition);
  SetVolume(1);
  Record record = AdTrack(Record::ActionName::_load_fail, Record::AdFormat::reward_ads);
  record.mediation_error_info = error.mediatedNetworkErrorMessage;
  record.network_error_info = error.message;
  Send(record);
}

void AdsManager::OnRewardedDisplayed(const AdInfo& info) {
  // The next ad is requested while this one is still on screen, so that it has a head start on the
  // player's next request.
  StartRoutine(IE_LoadRewardedAd(1));
  SetVolume(0);
  Record record = AdTrack(Record::ActionName::_show, Record::AdFormat::reward_ads);
  record.ad_unit_name = info.adUnitIdentifier;
  record.ad_source = info.networkName;
  record.placement = rewardAdsPosition;
  Send(record);
}

void AdsManager::OnRewardedDisplayFailed(const AdErrorInfo& error, const AdInfo& info) {
  StartRoutine(IE_LoadRewardedAd(1));
  Record record = AdTrack(Record::ActionName::_show_fail, Record::AdFormat::reward_ads);
  record.ad_unit_name = info.adUnitIdentifier;
  record.mediation_error_info = error.mediatedNetworkErrorMessage;
  record.ad_source = info.networkName;
  record.network_error_info = error.message;
  record.placement = rewardAdsPosition;
  Send(record);
}

void AdsManager::OnRewardedClicked(const AdInfo& info) {
  plat::Log::Info("Rewarded ad clicked");
  Record record = AdTrack(Record::ActionName::_click, Record::AdFormat::reward_ads);
  record.ad_unit_name = info.adUnitIdentifier;
  record.ad_source = info.networkName;
  record.placement = rewardAdsPosition;
  Send(record);
}

void AdsManager::OnRewardedHidden() {
  plat::Log::Info("Rewarded ad dismissed - end pause game");
  // Closing the ad does not run the completion, since the player may have left early; the reward
  // event leads to it through WaitRewarded.
  StartRoutine(IE_LoadRewardedAd(1));
  SetVolume(1);
}

void AdsManager::OnRewardReceived() {
  plat::Log::Info("Rewarded ad received reward - end pause game");
  // The completion is delayed and not run here, while the interval below starts at once, with or
  // without a completion. An interstitial requested right after a rewarded ad is therefore held
  // back too.
  if (actionRewarded) StartRoutine(WaitRewarded());
  doneAdsInterval = false;
  StartRoutine(WaitEndAdsInterval());
  AttributionEventTracking::RewardReceived(rewardAdsPosition);
}

plat::Routine AdsManager::WaitRewarded() {
  // A waitRewarded of 0 or less, as before Start has set it, falls back to the constant.
  co_await plat::WaitForSecondsRealtime{waitRewarded > 0 ? waitRewarded : kWaitRewardedSeconds};
  // Tested again because the slot can empty during the wait: if two reward events start two of
  // these routines, the first takes the completion and the second finds nothing, so the reward is
  // given once.
  if (actionRewarded) {
    RunCompletion(actionRewarded, "reward");
    doneAdsInterval = false;
    StartRoutine(WaitEndAdsInterval());
    AttributionEventTracking::RewardHandedOver(rewardAdsPosition);
  }
  // Outside the test, so the sound comes back even when another routine has already taken the
  // completion.
  SetVolume(1);
}

// ---- Banner ---------------------------------------------------------------------

void AdsManager::InitializeBannerAds() {
  if (!callbacksSubscribed_) {
    const Self self(this);
    plat::sdk::AdCallbacks callbacks;
    callbacks.loaded = [self](std::string, AdInfo info) {
      Post(self, [info](AdsManager& m) { m.OnBannerLoaded(info); });
    };
    callbacks.loadFailed = [self](std::string, AdErrorInfo error) {
      Post(self, [error](AdsManager& m) { m.OnBannerLoadFailed(error); });
    };
    callbacks.revenuePaid = [self](std::string, AdInfo info) {
      Post(self, [info](AdsManager& m) { m.ImpressionSuccessEvent(info); });
    };
    callbacks.clicked = [self](std::string, AdInfo info) {
      Post(self, [info](AdsManager& m) { m.OnBannerClicked(info); });
    };
    Sdk().Subscribe(AdUnitFormat::Banner, std::move(callbacks));
  }
  // The first banner is created without starting auto-refresh; the retry path through
  // DelayInitBanner creates it with auto-refresh started.
  CreateBanner(/*autoRefresh=*/false);
}

void AdsManager::CreateBanner(bool autoRefresh) {
  // The remote switch is tested on each creation, so a banner that was off at launch can still be
  // created by a later call once the value is positive.
  if (Remote().banner_enable <= 0) {
    plat::Log::Info("hide banner");
    return;
  }
  Sdk().CreateBanner(BannerAdUnitId, plat::sdk::BannerPosition::BottomCenter);
  if (autoRefresh) Sdk().StartBannerAutoRefresh(BannerAdUnitId);
  Sdk().SetBannerExtraParameter(BannerAdUnitId, "adaptive_banner", "true");
}

void AdsManager::ShowBanner() {
  // Tested here as well as in CreateBanner, because the remote value may have changed between
  // creating the banner and showing it.
  if (Remote().banner_enable >= 1) Sdk().ShowBanner(BannerAdUnitId);
}

// Has no remote check, so a banner already on screen can be taken down after the switch goes off.
void AdsManager::HideBanner() { Sdk().HideBanner(BannerAdUnitId); }

void AdsManager::DelayInitBanner() {
  // The request record is tied to the same switch as the creation: with banner_enable at 0,
  // neither a record nor a banner results.
  if (Remote().banner_enable >= 1) Send(AdTrack(Record::ActionName::_request, Record::AdFormat::banner));
  CreateBanner(/*autoRefresh=*/true);
}

void AdsManager::ToggleBannerVisibility() {
  if (isBannerShowing) HideBanner();
  else ShowBanner();
  isBannerShowing = !isBannerShowing;
}

void AdsManager::OnBannerLoaded(const AdInfo& info) {
  bannerRetryAttempt = 0;
  plat::Log::Info("Banner Loaded:");
  // Showing goes through the delayed operation, so the remote switch is tested again when the
  // delay ends.
  Invoke("ShowBanner", kBannerShowDelay);
  Record load = AdTrack(Record::ActionName::_load, Record::AdFormat::banner);
  load.ad_unit_name = info.adUnitIdentifier;
  load.ad_source = info.networkName;
  Send(load);
  Record show = AdTrack(Record::ActionName::_show, Record::AdFormat::banner);
  show.ad_unit_name = info.adUnitIdentifier;
  show.ad_source = info.networkName;
  // Banners have no placement of their own, so the record carries that of the latest interstitial
  // request, which is empty until the first one.
  show.placement = forceAdsPosition;
  Send(show);
}

void AdsManager::OnBannerLoadFailed(const AdErrorInfo& error) {
  ++bannerRetryAttempt;
  // Retries by creating the banner again, after 2 s for the first failure, 4 s for the second and
  // at most 64 s.
  Invoke("DelayInitBanner", RetryDelay(bannerRetryAttempt));
  plat::Log::Info("Load Banner Fail" + error.message + "-" + error.mediatedNetworkErrorMessage);
  Record record = AdTrack(Record::ActionName::_load_fail, Record::AdFormat::banner);
  record.mediation_error_info = error.mediatedNetworkErrorMessage;
  record.network_error_info = std::string(AdErrorCodeName(error.code));
  Send(record);
}

void AdsManager::OnBannerClicked(const AdInfo& info) {
  // Clears the mark that CheckResetAdsInterval tests, so a banner click does not lead it to
  // restart the interstitial interval.
  isAdsShowing = false;
  Record record = AdTrack(Record::ActionName::_click, Record::AdFormat::banner);
  record.ad_unit_name = info.adUnitIdentifier;
  record.ad_source = info.networkName;
  record.placement = forceAdsPosition;
  Send(record);
}

// ---- Revenue ----------------------------------------------------------------------

void AdsManager::ImpressionSuccessEvent(const AdInfo& adInfo) {
  double revenue = adInfo.revenue;
  // Must come before the sums: one NaN or infinity added to the stored total would spoil it for
  // good.
  if (!std::isfinite(revenue)) {
    plat::Log::Warning("AdsManager: an impression reported a revenue that is not a number; sent as 0");
    revenue = 0;
  }
  // A negative revenue is kept out of the running total but is still reported below with its own
  // value.
  if (revenue >= 0) {
    const float total = plat::Preferences::GetFloat(kTotalRevenueKey, 0) + static_cast<float>(revenue);
    // If the sum overflows a float, the last finite total stays stored.
    if (std::isfinite(total)) plat::Preferences::SetFloat(kTotalRevenueKey, total);
  }
  const plat::sdk::AnalyticsParameters parameters{
      {"ad_platform", std::string("Applovin")},   {"ad_unit", adInfo.adUnitIdentifier},
      {"ad_format", adInfo.format},               {"ad_network", adInfo.networkName},
      {"currency", std::string("usd")},           {"value", revenue},
      {"placement", adInfo.placement},
  };
  plat::sdk::IAnalyticsPlatform& analytics = plat::sdk::Sdk::Get().analytics();
  // Sent for each impression of any format, whereas ad_impression below depends on the network.
  analytics.LogEvent("paid_ad_impression", parameters);
  const bool bidding = std::find(BiddingNetworkNames.begin(), BiddingNetworkNames.end(), adInfo.networkName) !=
                       BiddingNetworkNames.end();
  const std::vector<std::string>& units = Remote().IdsBiddingUnits;
  const bool listed = std::find(units.begin(), units.end(), adInfo.networkPlacement) != units.end();
  // Only a bidding network whose placement is not in the remote list is left out. A network
  // outside BiddingNetworkNames is reported whatever its placement, and a bidding one is reported
  // when its placement is listed.
  if (!bidding || listed) {
    analytics.LogEvent("ad_impression", parameters);
    plat::Log::Info("ad_impression: Non Admob");
  } else {
    plat::Log::Info("ad_impression: Admob");
  }
  plat::Log::Info("NetworkName: " + adInfo.networkName);
  // The placement of a bidding network is an ad-unit id: only whether it is listed is logged.
  plat::Log::Info(std::string("NetworkPlacement: ") + (listed ? "in the bidding list" : "not in the bidding list"));
  // Receives the revenue after the finite check, so the attribution service and the analytics
  // events get the same figure.
  AttributionEventTracking::TrackAdRevenue(adInfo.networkName, adInfo.adUnitIdentifier, adInfo.placement, revenue);
}

}  // namespace Qorv::Loftra
