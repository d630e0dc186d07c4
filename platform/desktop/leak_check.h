#pragma once
// The leak checker of sanitizer builds and the system's graphics libraries.
// The GL driver and the desktop bus keep blocks for the life of the process
// and unload the driver before the leak report, so the report could not name
// them. In an AddressSanitizer build every library loaded once a window is
// open stays mapped, and leaks from the libraries named in
// leak_suppressions.txt are not reported; the game's own leaks still are.
// The runtime's tracking of dynamic thread-local blocks is off (see
// leak_check.cpp): its guess at a block's extent made the scan fault.
// Other builds do nothing here.
namespace plat::desktop {

// Keeps every library loaded now mapped until the process exits.
void KeepLibrariesForLeakReport();

}  // namespace plat::desktop
