#pragma once
// The splash scene's object: waits a moment, loads "Main", waits again and removes itself.

#include "engine/core/Component.h"

class Launch : public engine::Component {
public:
    static Launch* Instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Close();

private:
    engine::Routine Sequence();
};
