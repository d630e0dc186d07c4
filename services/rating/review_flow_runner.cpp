/*
 * Drives the store review as a routine on a lazily created object that later flows reuse. The
 * reference to that object lives in RunState, so each World gets its own runner.
 */
#include "services/rating/review_flow_runner.h"

#include <string>

#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/world/world.h"
#include "services/common/run_state.h"
#include "services/rating/review_manager.h"

namespace Qorv::Loftra {
namespace {

plat::Ref<ReviewFlowRunner>& Runner() { return Services::RunState<plat::Ref<ReviewFlowRunner>>(); }

}  // namespace

ReviewFlowRunner* ReviewFlowRunner::Find() { return Runner().Get(); }

// Needs a current World when the runner has to be created. A flow already in progress is not
// checked for: a second call starts another beside it, with its own ReviewManager.
void ReviewFlowRunner::StartFlow() {
  plat::Ref<ReviewFlowRunner>& runner = Runner();
  if (!runner) {
    plat::GameObject* object = plat::World::Current().CreateGameObject("ReviewFlowRunner");
    plat::DontDestroyOnLoad(object);
    runner = object->AddComponent<ReviewFlowRunner>();
  }
  runner->StartRoutine(runner->Flow());
}

plat::Routine ReviewFlowRunner::Flow() {
  // Raised once per flow; each way out below must lower it again, or running() would stay too
  // high.
  ++running_;
  ReviewManager manager;
  plat::Log::Info("In_App_Review - " + manager.ToString());
  // The shared pointer is held in a local for the whole wait, because the awaiter gets only the
  // raw pointer.
  const std::shared_ptr<plat::sdk::ReviewRequest> request = manager.RequestReviewFlow();
  co_await plat::WaitForOperation{request.get()};
  // The launch needs the review information, so a request without it ends the flow even when the
  // code is NoError.
  if (request->Error() != plat::sdk::ReviewErrorCode::NoError || !request->info) {
    plat::Log::Info("In_App_Review - " + std::string(plat::sdk::ReviewErrorCodeName(request->Error())));
    --running_;
    co_return;
  }
  const std::shared_ptr<plat::sdk::ReviewOperation> launch = manager.LaunchReviewFlow(*request->info);
  co_await plat::WaitForOperation{launch.get()};
  if (launch->Error() != plat::sdk::ReviewErrorCode::NoError) {
    plat::Log::Info("In_App_Review - " + std::string(plat::sdk::ReviewErrorCodeName(launch->Error())));
    --running_;
    co_return;
  }
  // Reached only after a launch without error; the flow still counts as running during this wait.
  co_await plat::WaitForSeconds{kEndWaitSeconds};
  --running_;
}

}  // namespace Qorv::Loftra
