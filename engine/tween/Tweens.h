#pragma once
// Making tweens: the calls game code uses to animate transforms, renderer colours and any value it
// can get and set. Each returns a handle (Tween.h) to chain settings on; the tween starts moving in
// the current frame's tween step and is bound to the object it animates, so it dies with it. The
// start value is read when the tween starts (after its delay), so a tween placed late in a sequence
// starts from wherever the earlier ones left the target. Unless told otherwise a tween eases with
// OutQuad.
//
//   engine::Tweens::LocalMoveY(tr, 1.f, 0.3f).SetEase(engine::Ease::Linear);
//   engine::Tweens::LocalAxisAdd(wheel, engine::Vec3::Right, 30.f, 0.5f).SetEase(engine::Ease::InOutQuad);
//   engine::Tweens::To(&image.GetGameObject(), [&] { return image.Fill; }, [&](float f) { image.Fill = f;
//   }, 1.f, 8.f);

#include <functional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class GameObject;
class Renderer;
class Transform;

namespace Tweens {

// World position; the axis forms leave the other axes free for other motion.
Tween Move(Transform& transform, const Vector3& to, float duration);
Tween MoveX(Transform& transform, float to, float duration);
Tween MoveY(Transform& transform, float to, float duration);
Tween MoveZ(Transform& transform, float to, float duration);
Tween LocalMove(Transform& transform, const Vector3& to, float duration);
Tween LocalMoveX(Transform& transform, float to, float duration);
Tween LocalMoveY(Transform& transform, float to, float duration);
Tween LocalMoveZ(Transform& transform, float to, float duration);

// The shortest turn to a rotation; Euler angles in degrees (applied z, x, y).
Tween Rotate(Transform& transform, const Quaternion& to, float duration);
Tween Rotate(Transform& transform, const Vector3& toEuler, float duration);
Tween LocalRotate(Transform& transform, const Quaternion& to, float duration);
Tween LocalRotate(Transform& transform, const Vector3& toEuler, float duration);
// Turns by degrees about the transform's own axis, added to its rotation at the start (a full turn
// or more turns all the way).
Tween LocalAxisAdd(Transform& transform, const Vector3& localAxis, float degrees, float duration);

// Local scale.
Tween Scale(Transform& transform, float to, float duration);
Tween Scale(Transform& transform, const Vector3& to, float duration);
Tween ScaleX(Transform& transform, float to, float duration);
Tween ScaleY(Transform& transform, float to, float duration);
Tween ScaleZ(Transform& transform, float to, float duration);

// Renderer colour; Fade moves only the alpha, so it overlaps a colour tween on the same renderer.
Tween Color(Renderer& renderer, const engine::Color& to, float duration);
Tween Fade(Renderer& renderer, float toAlpha, float duration);
Tween EmissionColor(Renderer& renderer, const engine::Color& to, float duration);

// Any value the caller can read and write (UI fill and alpha, a camera's field of view). target is
// the object the value belongs to: the tween dies with it. With a null target the tween lives until
// it ends or is killed, so its getter and setter must stay valid that long.
Tween To(GameObject* target, std::function<float()> getter, std::function<void(float)> setter, float to,
         float duration);
Tween To(GameObject* target, std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
         const Vector3& to, float duration);
Tween To(GameObject* target, std::function<engine::Color()> getter,
         std::function<void(const engine::Color&)> setter, const engine::Color& to, float duration);

// Through way points at an even speed, starting from the current position.
Tween Path(Transform& transform, const std::vector<Vector3>& points, float duration,
           PathType type = PathType::Linear);
Tween LocalPath(Transform& transform, const std::vector<Vector3>& points, float duration,
                PathType type = PathType::Linear);

// Shakes the local position (strength in units) or local rotation (strength in degrees) about its
// value at the start, and returns to it at the end. vibrato: shakes per second; randomness: how far,
// in degrees, each shake's direction may stray from straight back; fadeOut: the shakes die down.
Tween ShakePosition(Transform& transform, float duration, float strength = 1, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
Tween ShakePosition(Transform& transform, float duration, const Vector3& strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
Tween ShakeRotation(Transform& transform, float duration, float strength = 90, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
Tween ShakeRotation(Transform& transform, float duration, const Vector3& strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);

// An empty sequence; bound to target when one is given (then its callbacks die with it too).
Sequence NewSequence(GameObject* target = nullptr);

// Every tween on target, its sequences' tweens included. Kill is silent; Complete jumps each to its
// end and calls its completion. Both return how many tweens they reached.
int Kill(const GameObject& target);
int Kill(const Transform& transform);
int Complete(const GameObject& target);
int Complete(const Transform& transform);
bool IsTweening(const GameObject& target);
bool IsTweening(const Transform& transform);
// Every tween of the engine, silently.
int KillAll();

}  // namespace Tweens
}  // namespace engine
