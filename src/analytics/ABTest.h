#pragma once
// The player's A/B group: one stored integer, drawn with even odds on the first run and kept for the
// installation. GAWrapper creates it at start-up; mini-games read A() or B() to pick their hints.

#include <memory>
#include <string>

#include "foundation/AttrValue.h"

class ABTest {
  public:
    // Draws the default group from the shared generator, seeded with the clock's millisecond, then
    // loads the stored value under name (the drawn default only when nothing is stored).
    void Init(const std::string& name);

    bool A() const { return Value() == 0; }
    bool B() const { return Value() != 0; }
    int Value() const { return m_value ? m_value->Value() : 0; }

  private:
    std::unique_ptr<IntAttrValue> m_value;
};
