#pragma once
// A screen base that keeps the live screen of type T in a static Instance, so that game code can ask
// "is the pause screen up?" without a lookup. A second live screen of the same type takes over
// Instance; destroying either clears it. Subclasses that add their own Awake or OnDestroy steps call
// these first.

#include "foundation/UIScreen.h"

template <typename T>
class UISingletonScreen : public UIScreen {
  public:
    static T* Instance() { return s_instance; }

    void Awake() override { s_instance = static_cast<T*>(this); }
    void OnDestroy() override { s_instance = nullptr; }

  private:
    inline static T* s_instance = nullptr;
};
