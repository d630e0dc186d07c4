#pragma once
// Implemented by components that want trigger callbacks. When a trigger
// collider and another collider overlap (at least one of them moved by a
// Rigidbody), every active and enabled handler on each collider's object,
// and on its body's object when that is another one, hears about the other
// collider, once per fixed step:
//   OnTriggerEnter on the first step they overlap, OnTriggerStay on every
//   later step they still do, OnTriggerExit on the first step they no longer do.
// A collider that is disabled, deactivated or destroyed leaves its pairs
// without an exit call; enabled again, it enters anew.
namespace plat {

class Collider;

class TriggerHandler {
 public:
  virtual ~TriggerHandler() = default;
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace plat
