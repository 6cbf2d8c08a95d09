#include "engine/base/Log.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

/// Keeps the system's GL drivers loaded until the process ends. Closing a window or a display
/// unloads them, and a leak report of theirs made after that names no library, so that the
/// suppressions in tools/lsan.supp could not match it.
void PinGraphicsDrivers() {
    for (const char* library :
         {"libEGL_mesa.so.0", "libGLX_mesa.so.0", "libglapi.so.0", "libGL.so.1", "libEGL.so.1",
          "libGLESv2.so.2", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        dlopen(library, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
}

} // namespace

int main(int argc, char** argv) {
    PinGraphicsDrivers();
    testing::InitGoogleTest(&argc, argv);
    // Tests check the log through captures; standard error shows only what went wrong.
    Vorlan::Log::SetEcho(Vorlan::Log::Echo::Errors);
    return RUN_ALL_TESTS();
}
