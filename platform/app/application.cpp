/*
 * Holds the process-wide playing flag, true from the start, and the version string.
 */
#include "platform/app/application.h"

#ifndef TAZZLE_VERSION
// Used only when the build defines no version.
#define TAZZLE_VERSION "0.1.0"
#endif

namespace plat {
namespace {
bool g_playing = true;
}

bool Application::isPlaying() { return g_playing; }
void Application::SetPlaying(bool playing) { g_playing = playing; }
std::string Application::version() { return TAZZLE_VERSION; }

}  // namespace plat
