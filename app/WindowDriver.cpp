#include "WindowDriver.h"

#include <iostream>

namespace app {

int RunWindow(engine::Engine&, const AppOptions&, const std::function<bool()>&, RunStats*) {
    std::cerr << "gamenight: the window is not available yet (run with --headless)\n";
    return 3;
}

}  // namespace app
