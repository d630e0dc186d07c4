#pragma once
// What a back-key stack asks of a panel: close yourself, your layer, and
// whether the back key stops at you.
namespace VeltoEngine::UI {

class IBackBehaviour {
 public:
  virtual ~IBackBehaviour() = default;
  virtual void OnBack() = 0;
  virtual int GetIndex() = 0;
  virtual bool BlockHere() = 0;
};

}  // namespace VeltoEngine::UI
