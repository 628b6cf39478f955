#pragma once
// Runs every tween of the engine, once per frame after routines and delayed calls: scaled tweens on
// the frame's game time (so a time scale of 0 holds them), unscaled ones on real time. Tweens live in
// a pool of reused slots, so a warm frame allocates nothing; a tween is bound to a target object and
// dies with it, without its completion. Game code reaches this through Tweens.h and the handles in
// Tween.h; the functions here are for those two and for tests.
//
// Frame order: tweens advance in creation order, so of two tweens writing one value the later-created
// one wins. Tweens made while tweens are advancing (in callbacks) first move in the next frame.
// The slot of a killed or ended tween is reused only after the next tween step has finished, so a
// callback may kill or make tweens, its own included, at any time.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Random.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Math.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"

namespace engine {

class Engine;
class Renderer;
class Transform;

namespace detail {

// What a tween writes.
enum class TweenProperty : uint8_t {
    Custom,
    Position,
    LocalPosition,
    LocalScale,
    Rotation,
    LocalRotation,
    LocalAxisAdd,
    RendererColor,
    RendererEmission,
    Path,
    LocalPath,
    ShakePosition,
    ShakeRotation,
    Sequence,
};

inline constexpr uint32_t kNoSlot = 0xffffffffu;

struct SequenceItem {
    double at = 0;  // start within one loop of the sequence
    double end = 0;
    uint32_t slot = kNoSlot;  // kNoSlot for a callback
    uint32_t serial = 0;
    std::function<void()> callback;
    bool done = false;  // callback called, or tween completion reported, in this loop
};

// The scalar settings and run state of one tween, reset as a whole when its slot is reused.
struct TweenParams {
    TweenProperty property = TweenProperty::Custom;
    uint8_t mask = 0xf;    // which components of the value are written (x, y, z, w / r, g, b, a)
    bool started = false;  // start values captured
    bool paused = false;
    bool unscaled = false;
    bool relative = false;
    bool fromApplied = false;
    bool useCurve = false;
    bool fadeOut = true;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    int loops = 1;
    int vibrato = 10;
    int sequenceLoop = 0;      // sequences: loops already played
    uint32_t owner = kNoSlot;  // the sequence that plays this tween
    GameObject* target = nullptr;
    Renderer* renderer = nullptr;
    float duration = 0;
    float delay = 0;
    float randomness = 90;
    double time = 0;  // since creation, delay included (tweens that run on their own)
    Vector4 start{0};
    Vector4 end{0};  // the given value until the start, then the value to end at
    Vector4 change{0};
    Vector3 axis{0};  // LocalAxisAdd: the local axis; shakes: the strength
    PathType pathType = PathType::Linear;
    double sequenceEnd = 0;
    double sequenceLastStart = 0;
};

struct TweenState {
    uint32_t serial = 0;
    enum class Status : uint8_t { Free, Alive, Dead } status = Status::Free;
    TweenParams p;
    AnimationCurve curve;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    std::function<Vector4()> get;
    std::function<void(const Vector4&)> set;
    std::vector<Vector3> points;  // way points, then path samples; shakes: the offsets
    std::vector<float> lengths;   // path: arc length up to each sample
    std::vector<SequenceItem> items;
};

inline Vector4 PackQuat(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion UnpackQuat(const Vector4& v) {
    return Quaternion(v.w, v.x, v.y, v.z);
}
inline Vector4 PackColor(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}
inline Color UnpackColor(const Vector4& v) {
    return {v.x, v.y, v.z, v.w};
}

}  // namespace detail

// Tween states in blocks that never move, so that a state stays put while callbacks grow the pool,
// and neighbouring slots share cache lines.
class TweenPool {
public:
    static constexpr size_t kBlock = 64;
    detail::TweenState& operator[](size_t i) { return m_blocks[i / kBlock][i % kBlock]; }
    const detail::TweenState& operator[](size_t i) const { return m_blocks[i / kBlock][i % kBlock]; }
    size_t size() const { return m_size; }
    // count: a multiple of kBlock.
    void Grow(size_t count) {
        for (size_t i = 0; i < count; i += kBlock)
            m_blocks.push_back(std::make_unique<detail::TweenState[]>(kBlock));
        m_size += count;
    }

private:
    std::vector<std::unique_ptr<detail::TweenState[]>> m_blocks;
    size_t m_size = 0;
};

class TweenSystem final : public EngineSystem {
public:
    explicit TweenSystem(Engine& engine);
    ~TweenSystem() override;

    // The live engine's tween system, or null when no engine exists.
    static TweenSystem* Active();

    void UpdateTweens() override;
    void OnObjectDestroyed(GameObject& go) override;
    void OnComponentRemoved(Component& c) override;

    // Makes a tween on target (may be null: then it lives until it ends or is killed) and returns
    // its state for the caller to fill in before the first frame. Used by Tweens.h.
    // renderer: the renderer a colour tween writes, so that the tween dies with it.
    detail::TweenState& Create(detail::TweenProperty property, GameObject* target, float duration,
                               Tween& handle, Renderer* renderer = nullptr);
    Sequence CreateSequence(GameObject* target);
    // The state behind a handle, or null once the tween has ended or been killed.
    detail::TweenState* Resolve(const Tween& h);
    const detail::TweenState* Resolve(const Tween& h) const;

    // By target: Kill stops them silently, Complete ends them with their completions (in creation
    // order). Both return how many tweens they reached.
    int Kill(const GameObject& target);
    int Complete(const GameObject& target);
    bool IsTweening(const GameObject& target) const;
    int KillAll();

    int AliveCount() const { return m_alive; }
    size_t PoolSize() const { return m_pool.size(); }
    // Shakes draw from this generator, seeded from the shared one when the engine is made.
    RandomGenerator& GetRandom() { return m_random; }

private:
    friend class Tween;
    friend class Sequence;

    detail::TweenState* ResolveItem(const detail::SequenceItem& item);
    uint32_t Allocate();
    void Bind(uint32_t slot);
    void Retarget(uint32_t slot, GameObject* target);
    void KillSlot(uint32_t slot);
    void CompleteSlot(uint32_t slot);
    void Finish(uint32_t slot);
    void CallOnUpdate(uint32_t slot);
    void Advance(uint32_t slot, double time);
    // Writes the value for a time since creation; true when the tween has played to its end.
    bool Render(uint32_t slot, double time);
    bool RenderSequence(uint32_t slot, double position);
    // Plays the sequence's items to a position within one loop; false if a callback killed it.
    bool PlayItems(uint32_t slot, double position, bool backwards);
    // Back to the start of a loop: clears the items' done marks and, for a restart, writes every
    // started tween's start value, last item first.
    void Rewind(uint32_t slot, bool writeStarts);
    float EaseAt(const detail::TweenState& s, double progress) const;
    void Startup(detail::TweenState& s);
    void BuildPath(detail::TweenState& s, const Vector3& from);
    void BuildShake(detail::TweenState& s);
    void ApplyFrom(detail::TweenState& s);
    void Apply(detail::TweenState& s, float eased, int loop);
    Vector4 Read(const detail::TweenState& s) const;
    void Write(detail::TweenState& s, const Vector4& v);
    double PlayLength(const detail::TweenState& s) const;
    double LoopLength(const detail::TweenState& s) const;
    void AddToSequence(const Sequence& seq, const Tween& tween, int mode, double at);
    void AddCallback(const Sequence& seq, std::function<void()> fn, double at, bool append);

    struct Binding {
        const GameObject* target;
        const Component* component;
        uint32_t slot;
        uint32_t serial;
    };

    Engine& m_engine;
    TweenPool m_pool;
    std::vector<uint32_t> m_free;
    std::vector<uint32_t> m_pendingFree;  // killed this frame; reusable after the next advance
    std::vector<uint32_t> m_order;        // tweens that run on their own, in creation order
    std::vector<Binding> m_bindings;      // target lookups for destruction and by-target calls
    std::vector<Vector3> m_scratchPoints;
    RandomGenerator m_random;
    int m_alive = 0;
    int m_rendererBound = 0;  // alive tweens bound to a renderer, to skip the search on removals
};

}  // namespace engine
