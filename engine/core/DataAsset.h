#pragma once
// A content data asset: a registered class whose fields come from one JSON file ("Table/...").
// One shared instance per path; changes made at run time are seen by everyone who loaded it.

#include "engine/core/Object.h"

namespace engine {

class DataAsset : public Object {
public:
    // Runs once after the fields are read, for derived values and checks (throw FieldError).
    virtual void OnLoaded() {}
};

}  // namespace engine
