#pragma once
// The ad-mediation SDK as the game sees it: a key and an initialisation with
// its notice; per format (interstitial, rewarded, banner) loads, readiness
// and shows; the banner's placement, extra parameters, visibility and
// automatic refresh; and the ad callbacks. The ad and revenue callbacks may
// arrive on any thread; the initialised notice arrives on the main loop.
// Subscribing adds a handler: a handler subscribed twice hears every callback
// twice, as with the real SDK's events.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat::sdk {

enum class AdUnitFormat { Interstitial, Rewarded, Banner };
std::string_view AdUnitFormatText(AdUnitFormat format);  // "INTER", "REWARDED", "BANNER"

enum class BannerPosition { BottomCenter, TopCenter };

// What the SDK reports about one ad.
struct AdInfo {
  std::string adUnitIdentifier;
  std::string format;  // the SDK's format text
  std::string networkName;
  std::string networkPlacement;
  std::string placement;
  double revenue = 0;  // US dollars per impression; -1 when unknown
};

enum class AdErrorCode { Unspecified, NoFill, AdLoadFailed, NetworkError, NetworkTimeout, NoNetwork, FullscreenAdAlreadyShowing, FullscreenAdNotReady, DontKeepActivitiesEnabled };
std::string_view AdErrorCodeName(AdErrorCode code);  // "NoFill", ...
std::optional<AdErrorCode> ParseAdErrorCode(std::string_view name);

struct AdErrorInfo {
  AdErrorCode code = AdErrorCode::Unspecified;
  std::string message;
  std::string mediatedNetworkErrorMessage;
};

// One format's callbacks; an empty member is not called. The banner uses
// loaded, load failed, clicked and revenue paid.
struct AdCallbacks {
  std::function<void(std::string adUnitId, AdInfo)> loaded;
  std::function<void(std::string adUnitId, AdErrorInfo)> loadFailed;
  std::function<void(std::string adUnitId, AdInfo)> displayed;
  std::function<void(std::string adUnitId, AdErrorInfo, AdInfo)> displayFailed;
  std::function<void(std::string adUnitId, AdInfo)> clicked;
  std::function<void(std::string adUnitId, AdInfo)> hidden;
  std::function<void(std::string adUnitId, AdInfo)> revenuePaid;
  std::function<void(std::string adUnitId, AdInfo)> rewardReceived;
};

class IAdMediationSdk {
 public:
  virtual ~IAdMediationSdk() = default;

  virtual void SetSdkKey(std::string_view key) = 0;
  // The notice runs on the main loop once the SDK has initialised; a
  // notice subscribed after that waits for the next initialisation.
  virtual void SubscribeInitialized(std::function<void()> notice) = 0;
  virtual void InitializeSdk() = 0;
  virtual bool IsInitialized() const = 0;

  virtual void Subscribe(AdUnitFormat format, AdCallbacks callbacks) = 0;
  // Interstitials and rewarded ads.
  virtual void LoadAd(AdUnitFormat format, std::string_view adUnitId) = 0;
  virtual bool IsAdReady(AdUnitFormat format, std::string_view adUnitId) const = 0;
  virtual void ShowAd(AdUnitFormat format, std::string_view adUnitId, std::string_view placement) = 0;

  // The banner: created hidden, it starts loading at once and refreshes on its own.
  virtual void CreateBanner(std::string_view adUnitId, BannerPosition position) = 0;
  virtual void SetBannerExtraParameter(std::string_view adUnitId, std::string_view key, std::string_view value) = 0;
  virtual void ShowBanner(std::string_view adUnitId) = 0;
  virtual void HideBanner(std::string_view adUnitId) = 0;
  virtual void StartBannerAutoRefresh(std::string_view adUnitId) = 0;

  // The SDK's debugger: its state as lines, without the key or any unit id.
  virtual std::vector<std::string> DebuggerLines() const = 0;
};

}  // namespace plat::sdk
