#pragma once
// A sound asset by name with its length; the desktop backend finds the
// samples by the name. A length of 0 means unknown: a source playing it
// plays until stopped.
#include <string>

#include "platform/assets/asset.h"

namespace plat {

class AudioClip : public Asset {
 public:
  explicit AudioClip(float length = 0) : length_(length > 0 ? length : 0.0f) {}
  float length() const { return length_; }

 private:
  float length_;
};

}  // namespace plat
