#include "platform/desktop/leak_check.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

// Read by the sanitizer runtime at start; the path is set by the build.
extern "C" const char* __lsan_default_options() { return "suppressions=" TAZZLE_LEAK_SUPPRESSIONS; }
#endif

namespace plat::desktop {

void KeepLibrariesForLeakReport() {
#if defined(__SANITIZE_ADDRESS__)
  std::vector<std::string> names;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* out) {
        if (info->dlpi_name && *info->dlpi_name) static_cast<std::vector<std::string>*>(out)->emplace_back(info->dlpi_name);
        return 0;
      },
      &names);
  // Opened outside the iteration, which holds the loader's lock.
  for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

}  // namespace plat::desktop
