#include "engine/prefs/StorageSync.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine::StorageSync {

void AfterCommit() {
#ifdef __EMSCRIPTEN__
    // The page that mounts the player's folder on IndexedDB names the saving function; headless
    // runs under node have none, and their files stay in memory.
    EM_ASM({
        if (Module['gamenightPersist']) Module['gamenightPersist']();
    });
#endif
}

}  // namespace engine::StorageSync
