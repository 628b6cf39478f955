#pragma once
// Sits beside an animator of the ddakji scene (camera, player, tile): the clips' events fire on
// their own object, and this passes them to the DdakjiLevel above.

#include "engine/core/Component.h"

class DdakjiAnimRelay : public engine::Component {
  public:
    void OnCameraEnter();
    void OnThrow();
    void OnFlipEnd();
};
