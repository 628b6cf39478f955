#pragma once
// The service starter of the main scene: starts every analytics module in order (today only the
// social SDK's, FBWrapper) and then raises Game::IsAnalysisInited. The first instance becomes
// Instance and survives scene loads; a later one destroys itself.

#include <memory>
#include <vector>

#include "engine/core/Component.h"

// One analytics module started by Analysis.
class AnalysisModule {
  public:
    virtual ~AnalysisModule() = default;
    virtual void Init() = 0;
};

class Analysis : public engine::Component {
  public:
    static Analysis* Instance;
    std::vector<std::unique_ptr<AnalysisModule>> list;

    void Awake() override;
    void OnDestroy() override;
    void Init();
};
