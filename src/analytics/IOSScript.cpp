/*
 * Logs once, when the component starts, that no tracking status is checked, and keeps no state.
 */
#include "analytics/IOSScript.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

void IOSScript::Start() {
    engine::Log::Info(
        "Quenta iOS Support: App Tracking Transparency status not checked, because the platform is not iOS.");
}

ENGINE_REGISTER_TYPE(IOSScript, engine::Component, "IOSScript") {}
