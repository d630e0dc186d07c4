#pragma once
// The music's fade factor, as the board's end-of-level flag drives it. The
// shell's sound controller of the music implements this on its component;
// the board finds the first loaded, active one that reports IsMusic().
namespace Qorv::Tazzle {

class IMusicVolume {
 public:
  virtual ~IMusicVolume() = default;
  virtual bool IsMusic() const = 0;
  virtual float FactorVolume() const = 0;
  // Stores the factor and applies it to the source's volume at once.
  virtual void SetFactorVolume(float value) = 0;
};

}  // namespace Qorv::Tazzle
