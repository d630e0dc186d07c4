#pragma once
// Facts about the running application.
#include <string>

namespace plat {

class Application {
 public:
  // False only while tools run outside play (tests of editor behaviour set it).
  static bool isPlaying();
  static void SetPlaying(bool playing);
  static std::string version();
};

}  // namespace plat
