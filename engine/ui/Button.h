#pragma once
// A pressable widget that raises OnClick when a press is released over it while it is interactable.
// The click first calls the content bindings of the OnClick field, in order, then the run-time
// listeners in the order they were added.

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
  public:
    std::vector<PersistentCall> OnClick;

    // The handle removes the listener.
    int AddClickListener(std::function<void()> fn) { return m_onClick.AddListener(std::move(fn)); }
    void RemoveClickListener(int handle) { m_onClick.RemoveListener(handle); }
    void RemoveAllClickListeners() { m_onClick.RemoveAllListeners(); }
    Event<>& ClickEvent() { return m_onClick; }

    void OnPointerClick(const PointerEventData& data) override;
    // Clicks the button as a release over it would; nothing when it is inactive or not interactable.
    void Press();

  private:
    Event<> m_onClick;
};

}  // namespace engine
