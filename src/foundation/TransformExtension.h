#pragma once
// Small transform helpers that levels and screens call by name: walking children, copying a local
// pose, and replacing or shifting one coordinate.

#include <vector>

#include "engine/core/Transform.h"

namespace engine {
class RectTransform;
}

class TransformExtension {
  public:
    // The direct children in order, read one at a time: the child count is read again at each step,
    // so a loop that removes the child it is on ends early rather than running past the end.
    class ChildSequence {
      public:
        struct Sentinel {};
        class Iterator {
          public:
            Iterator(const engine::Transform& t, int i) : m_t(&t), m_i(i) {}
            engine::Transform* operator*() const { return m_t->GetChild(m_i); }
            Iterator& operator++() {
                ++m_i;
                return *this;
            }
            bool operator==(Sentinel) const { return m_i >= m_t->ChildCount(); }

          private:
            const engine::Transform* m_t;
            int m_i;
        };
        explicit ChildSequence(const engine::Transform& t) : m_t(t) {}
        Iterator begin() const { return Iterator(m_t, 0); }
        Sentinel end() const { return {}; }

      private:
        const engine::Transform& m_t;
    };

    // Destroys every direct child's object at the end of the frame.
    static void DestroyChildren(engine::Transform& trans);
    static ChildSequence GetChildren(const engine::Transform& t) { return ChildSequence(t); }
    // root and every descendant, by an explicit stack: root first, then the last child's subtree
    // before the first child's (root, B, A, A1 for root { A { A1 }, B }).
    static std::vector<engine::Transform*> GetAllChildren(engine::Transform& root);
    static void MatchLocal(engine::Transform& trans, const engine::Transform& other);
    static void SetWorldZ(engine::Transform& trans, float z);
    static void SetLocalX(engine::Transform& trans, float x);
    static void SetLocalY(engine::Transform& trans, float y);
    static void SetWorldXOffset(engine::Transform& trans, float offset);
    static void SetWorldYOffset(engine::Transform& trans, float offset);
    static void SetAnchoredPosY(engine::RectTransform& trans, float y);
};
