#include "platform/desktop/leak_check.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

// Read by the sanitizer runtime at start; the path is set by the build.
// The runtime's tracking of dynamic thread-local blocks is off: it guesses a
// block's extent from a header older C libraries put before it, and where
// this one has none (the GL driver's blocks, on the heap) the guess can be a
// range of unmapped memory that the leak report's scan then faults on. The
// blocks are heap blocks the threads' block tables point to, so what they
// point to still counts as reachable.
extern "C" const char* __lsan_default_options() {
  return "suppressions=" TAZZLE_LEAK_SUPPRESSIONS ":intercept_tls_get_addr=0";
}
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
