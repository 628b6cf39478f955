/*
 * Turns the game-facing calls for moving, scaling, turning, colouring, shaking and following paths
 * into tween states in the active TweenSystem. Each creating call goes through a small builder
 * that asks the system for a state, fills in the end value, mask or other settings, and returns
 * the handle. Nothing is animated or read from the object here; the system captures start values
 * later, so the settings must be in place before the tween's first frame. With no engine, creating
 * calls log an error and return a default handle, while the by-target calls quietly return 0 or
 * false.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

using detail::TweenProperty;
using detail::TweenState;

namespace {

// Bits of TweenParams::mask, one per component in x, y, z, w order: kXYZ is 1 + 2 + 4 = 7, and
// kAlpha is the fourth bit because a packed colour keeps its alpha in w.
constexpr uint8_t kX = 1, kY = 2, kZ = 4, kXYZ = 7, kAlpha = 8, kAll = 15;

// Used by calls that make something, where a missing engine deserves a log line. Kill, Complete
// and the queries ask Active() directly, so they stay silent without an engine.
TweenSystem* System() {
    TweenSystem* sys = TweenSystem::Active();
    if (!sys) Log::Error("a tween was asked for with no engine running");
    return sys;
}

// Binds the tween to the transform's game object, which is what ends it when the object is
// destroyed. Components of end outside mask are placeholders and are not written.
Tween MakeTransform(Transform& tr, TweenProperty property, uint8_t mask, const Vector4& end, float duration) {
    Tween h;
    if (TweenSystem* sys = System()) {
        // Create fills in h and returns a reference into the pool, whose blocks never move.
        TweenState& s = sys->Create(property, &tr.GetGameObject(), duration, h);
        s.p.mask = mask;
        s.p.end = end;
    }
    return h;
}

Tween MakeRenderer(Renderer& r, TweenProperty property, uint8_t mask, const Vector4& end, float duration) {
    Tween h;
    if (TweenSystem* sys = System()) {
        // Passing the renderer as well lets the tween die when only that component is removed and
        // the game object lives on.
        TweenState& s = sys->Create(property, &r.GetGameObject(), duration, h, &r);
        s.p.mask = mask;
        s.p.end = end;
    }
    return h;
}

Tween MakeShake(Transform& tr, TweenProperty property, float duration, const Vector3& strength, int vibrato,
                float randomness, bool fadeOut) {
    Tween h;
    if (TweenSystem* sys = System()) {
        TweenState& s = sys->Create(property, &tr.GetGameObject(), duration, h);
        // Shakes have no end value to give; the strength per axis travels in the axis field
        // instead.
        s.p.axis = strength;
        // At least one shake: a vibrato of 0 or -3 becomes 1.
        s.p.vibrato = std::max(1, vibrato);
        s.p.randomness = randomness;
        s.p.fadeOut = fadeOut;
        // Shakes keep an even pace; an ease would bunch the shakes together.
        s.p.ease = Ease::Linear;
    }
    return h;
}

Tween MakePath(Transform& tr, TweenProperty property, const std::vector<Vector3>& points, float duration,
               PathType type) {
    Tween h;
    if (TweenSystem* sys = System()) {
        TweenState& s = sys->Create(property, &tr.GetGameObject(), duration, h);
        // The points are copied, so the caller's vector need not outlive this call.
        s.points.assign(points.begin(), points.end());
        s.p.pathType = type;
    }
    return h;
}

}  // namespace

Tween Tweens::Move(Transform& t, const Vector3& to, float d) {
    return MakeTransform(t, TweenProperty::Position, kXYZ, Vector4(to, 0), d);
}
// The zeros for y and z are never written, since the mask is kX. A MoveX and a MoveY can therefore
// run on one transform together without overwriting each other.
Tween Tweens::MoveX(Transform& t, float to, float d) {
    return MakeTransform(t, TweenProperty::Position, kX, {to, 0, 0, 0}, d);
}
Tween Tweens::MoveY(Transform& t, float to, float d) {
    return MakeTransform(t, TweenProperty::Position, kY, {0, to, 0, 0}, d);
}
Tween Tweens::MoveZ(Transform& t, float to, float d) {
    return MakeTransform(t, TweenProperty::Position, kZ, {0, 0, to, 0}, d);
}

Tween Tweens::LocalMove(Transform& t, const Vector3& to, float d) {
    return MakeTransform(t, TweenProperty::LocalPosition, kXYZ, Vector4(to, 0), d);
}
Tween Tweens::LocalMoveX(Transform& t, float to, float d) {
    return MakeTransform(t, TweenProperty::LocalPosition, kX, {to, 0, 0, 0}, d);
}
Tween Tweens::LocalMoveY(Transform& t, float to, float d) {
    return MakeTransform(t, TweenProperty::LocalPosition, kY, {0, to, 0, 0}, d);
}
Tween Tweens::LocalMoveZ(Transform& t, float to, float d) {
    return MakeTransform(t, TweenProperty::LocalPosition, kZ, {0, 0, to, 0}, d);
}

// A quaternion's components only mean something together, so all four are masked in.
Tween Tweens::Rotate(Transform& t, const Quaternion& to, float d) {
    return MakeTransform(t, TweenProperty::Rotation, kAll, detail::PackQuat(to), d);
}
// The angles become a quaternion at once, which holds an orientation and not a number of turns: a
// full extra turn in the angles adds no spin. LocalAxisAdd takes its amount as an angle instead.
Tween Tweens::Rotate(Transform& t, const Vector3& toEuler, float d) {
    return Rotate(t, Quat::Euler(toEuler), d);
}
Tween Tweens::LocalRotate(Transform& t, const Quaternion& to, float d) {
    return MakeTransform(t, TweenProperty::LocalRotation, kAll, detail::PackQuat(to), d);
}
Tween Tweens::LocalRotate(Transform& t, const Vector3& toEuler, float d) {
    return LocalRotate(t, Quat::Euler(toEuler), d);
}

// The angle to add goes in end.x and the axis in its own field, which MakeTransform doesn't know
// about, so the state is looked up again through the handle.
Tween Tweens::LocalAxisAdd(Transform& t, const Vector3& localAxis, float degrees, float d) {
    Tween h = MakeTransform(t, TweenProperty::LocalAxisAdd, kAll, {degrees, 0, 0, 0}, d);
    // Active() and not System(), as MakeTransform has already logged a missing engine.
    if (TweenSystem* sys = TweenSystem::Active())
        if (TweenState* s = sys->Resolve(h)) {
            Vector3 axis = Vec3::Normalized(localAxis);
            // A zero axis gives no direction to turn about, so it falls back to Vec3::Right.
            s->p.axis = axis == Vector3(0) ? Vec3::Right : axis;
        }
    return h;
}

// One factor for the three axes: 2 gives an end of (2, 2, 2), and the fourth 0 is masked out.
Tween Tweens::Scale(Transform& t, float to, float d) {
    return MakeTransform(t, TweenProperty::LocalScale, kXYZ, {to, to, to, 0}, d);
}
Tween Tweens::Scale(Transform& t, const Vector3& to, float d) {
    return MakeTransform(t, TweenProperty::LocalScale, kXYZ, Vector4(to, 0), d);
}
Tween Tweens::ScaleX(Transform& t, float to, float d) {
    return MakeTransform(t, TweenProperty::LocalScale, kX, {to, 0, 0, 0}, d);
}
Tween Tweens::ScaleY(Transform& t, float to, float d) {
    return MakeTransform(t, TweenProperty::LocalScale, kY, {0, to, 0, 0}, d);
}
Tween Tweens::ScaleZ(Transform& t, float to, float d) {
    return MakeTransform(t, TweenProperty::LocalScale, kZ, {0, 0, to, 0}, d);
}

Tween Tweens::Color(Renderer& r, const engine::Color& to, float d) {
    return MakeRenderer(r, TweenProperty::RendererColor, kAll, detail::PackColor(to), d);
}
// Writes the same property as Color but only its alpha, so the renderer's red, green and blue are
// left alone. If both run at once, the later-created one decides the alpha.
Tween Tweens::Fade(Renderer& r, float toAlpha, float d) {
    return MakeRenderer(r, TweenProperty::RendererColor, kAlpha, {0, 0, 0, toAlpha}, d);
}
Tween Tweens::EmissionColor(Renderer& r, const engine::Color& to, float d) {
    return MakeRenderer(r, TweenProperty::RendererEmission, kAll, detail::PackColor(to), d);
}

// The getter and setter are kept in the tween's state, so whatever they capture must stay valid
// while it runs. Passing the object they touch as target ends the tween with it; with a null
// target the caller must see to that.
Tween Tweens::To(GameObject* target, std::function<float()> getter, std::function<void(float)> setter,
                 float to, float d) {
    Tween h;
    if (TweenSystem* sys = System()) {
        TweenState& s = sys->Create(TweenProperty::Custom, target, d, h);
        // Custom values travel as a Vector4 whatever their type; a float uses x alone, and the
        // setter picks it out again.
        s.get = [g = std::move(getter)] { return Vector4(g(), 0, 0, 0); };
        s.set = [f = std::move(setter)](const Vector4& v) { f(v.x); };
        s.p.mask = kX;
        s.p.end = {to, 0, 0, 0};
    }
    return h;
}

Tween Tweens::To(GameObject* target, std::function<Vector3()> getter,
                 std::function<void(const Vector3&)> setter, const Vector3& to, float d) {
    Tween h;
    if (TweenSystem* sys = System()) {
        TweenState& s = sys->Create(TweenProperty::Custom, target, d, h);
        s.get = [g = std::move(getter)] { return Vector4(g(), 0); };
        // Drops the w that the getter padded with 0.
        s.set = [f = std::move(setter)](const Vector4& v) { f(Vector3(v)); };
        s.p.mask = kXYZ;
        s.p.end = Vector4(to, 0);
    }
    return h;
}

Tween Tweens::To(GameObject* target, std::function<engine::Color()> getter,
                 std::function<void(const engine::Color&)> setter, const engine::Color& to, float d) {
    Tween h;
    if (TweenSystem* sys = System()) {
        TweenState& s = sys->Create(TweenProperty::Custom, target, d, h);
        s.get = [g = std::move(getter)] { return detail::PackColor(g()); };
        s.set = [f = std::move(setter)](const Vector4& v) { f(detail::UnpackColor(v)); };
        s.p.mask = kAll;
        s.p.end = detail::PackColor(to);
    }
    return h;
}

Tween Tweens::Path(Transform& t, const std::vector<Vector3>& points, float d, PathType type) {
    return MakePath(t, TweenProperty::Path, points, d, type);
}
Tween Tweens::LocalPath(Transform& t, const std::vector<Vector3>& points, float d, PathType type) {
    return MakePath(t, TweenProperty::LocalPath, points, d, type);
}

// A single strength applies equally to each axis: 0.5 becomes (0.5, 0.5, 0.5).
Tween Tweens::ShakePosition(Transform& t, float d, float strength, int vibrato, float randomness,
                            bool fadeOut) {
    return MakeShake(t, TweenProperty::ShakePosition, d, Vector3(strength), vibrato, randomness, fadeOut);
}
Tween Tweens::ShakePosition(Transform& t, float d, const Vector3& strength, int vibrato, float randomness,
                            bool fadeOut) {
    return MakeShake(t, TweenProperty::ShakePosition, d, strength, vibrato, randomness, fadeOut);
}
Tween Tweens::ShakeRotation(Transform& t, float d, float strength, int vibrato, float randomness,
                            bool fadeOut) {
    return MakeShake(t, TweenProperty::ShakeRotation, d, Vector3(strength), vibrato, randomness, fadeOut);
}
Tween Tweens::ShakeRotation(Transform& t, float d, const Vector3& strength, int vibrato, float randomness,
                            bool fadeOut) {
    return MakeShake(t, TweenProperty::ShakeRotation, d, strength, vibrato, randomness, fadeOut);
}

// Without an engine this logs an error and returns a default Sequence.
Sequence Tweens::NewSequence(GameObject* target) {
    TweenSystem* sys = System();
    return sys ? sys->CreateSequence(target) : Sequence();
}

// Returns how many tweens were reached, so 0 covers both an object with no tweens and a missing
// engine, for instance during shutdown.
int Tweens::Kill(const GameObject& target) {
    TweenSystem* sys = TweenSystem::Active();
    return sys ? sys->Kill(target) : 0;
}
int Tweens::Kill(const Transform& t) {
    return Kill(t.GetGameObject());
}

// Unlike Kill, this runs the tweens' completions, so game callbacks may be called before it
// returns.
int Tweens::Complete(const GameObject& target) {
    TweenSystem* sys = TweenSystem::Active();
    return sys ? sys->Complete(target) : 0;
}
int Tweens::Complete(const Transform& t) {
    return Complete(t.GetGameObject());
}

bool Tweens::IsTweening(const GameObject& target) {
    TweenSystem* sys = TweenSystem::Active();
    return sys && sys->IsTweening(target);
}
bool Tweens::IsTweening(const Transform& t) {
    return IsTweening(t.GetGameObject());
}

int Tweens::KillAll() {
    TweenSystem* sys = TweenSystem::Active();
    return sys ? sys->KillAll() : 0;
}

}  // namespace engine
