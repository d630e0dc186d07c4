#pragma once
// The remote configuration: holds every tunable value (RemoteValues), caches
// the last fetched values in the preferences store and "levelconfig.json",
// registers the cache as the service's defaults, fetches once per run and
// applies what was fetched.
//
// Once per run: the analytics platform's dependency check (continued on the
// main loop); failed, the built-in values stay and Manager never becomes
// ready; passed, the cache is read, registered as defaults and a fetch is
// requested, and Manager becomes ready at once. A successful fetch requests
// activation (not awaited), reads every key back and rewrites the cache.
#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/sdk/remote_config_service.h"
#include "services/remote/remote_values.h"

namespace Qorv::Services {

class RemoteConfigControl final : public plat::Component, public RemoteValues {
 public:
  // The last one created, while it lives.
  static RemoteConfigControl* instance();
  // The live instance's values, or the built-in ones (one warning per run)
  // when none is loaded.
  static const RemoteValues& Current();

  bool isRemoteConfigInitialized = false;
  bool isDataFetched = false;
  // Runs after every fetch result when set.
  std::function<void()> OnFetchDone;

  // Refills IdsBiddingUnits from ID_Admob_Bidding: spaces removed, split on
  // '|', empty pieces kept. The ids themselves are never logged.
  void ParseBiddingUnits();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void InitializeRemoteConfig();
  void LoadCache();
  void RegisterDefaults();
  void FetchComplete(plat::sdk::FetchTaskOutcome outcome);
  void RefrectProperties();
  void SaveCache();

  static inline plat::Ref<RemoteConfigControl> instance_;
};

}  // namespace Qorv::Services
