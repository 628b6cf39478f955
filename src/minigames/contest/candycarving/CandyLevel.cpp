/*
 * Runs the level in two stages, told apart by m_stage2. While carving, a press lowers the needle,
 * Update moves it after the path's follower, and EnterStage2 takes over once few enough dashes
 * remain. Breaking then repeats for each outside piece: ShowBalanceBar sends the hand,
 * OnHandMoveEnd opens the tap, Stage2Tap stops the bar and keeps the result, OnDropCandy lets the
 * piece fall, and OnStage2Next wins or moves on. m_stage2Step indexes the hand poses, outside
 * pieces and inside pieces alike, so those lists must share one order.
 */
#include "minigames/contest/candycarving/CandyLevel.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/FieldRange.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SplineFollower.h"
#include "engine/paint/PaintCoverageCounter.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "gameflow/LevelContext.h"
#include "minigames/common/BalanceBar.h"
#include "minigames/contest/candycarving/CandyPath.h"
#include "minigames/contest/candycarving/PinController.h"
#include "minigames/contest/candycarving/UICandy.h"

using engine::FieldRange;
using engine::Vector3;

ENGINE_REGISTER_TYPE(CandyLevel, Level, "CandyLevel") {
    type.Field("CameraAnimator", &CandyLevel::CameraAnimator);
    type.Field("HandHolding", &CandyLevel::HandHolding);
    type.Field("HandHoldPoint", &CandyLevel::HandHoldPoint);
    type.Field("UICandy", &CandyLevel::UICandy);
    type.Field("CandyContainerAnim", &CandyLevel::CandyContainerAnim);
    type.Field("CandyTransform", &CandyLevel::CandyTransform);
    type.Field("FakeCandy", &CandyLevel::FakeCandy);
    type.Field("Plate", &CandyLevel::Plate);
    type.Field("HandPositions", &CandyLevel::HandPositions);
    type.Field("OutsideCandies", &CandyLevel::OutsideCandies);
    type.Field("InsideCandies", &CandyLevel::InsideCandies);
    type.Field("FullCandy", &CandyLevel::FullCandy);
    type.Field("DashLine", &CandyLevel::DashLine);
    type.Field("DashLineCounters", &CandyLevel::DashLineCounters);
    type.Field("BalanceBar", &CandyLevel::BalanceBar);
    type.Field("PinController", &CandyLevel::PinController);
    type.Field("Camera", &CandyLevel::Camera);
    type.Field("FailFx", &CandyLevel::FailFx);
    type.Field("ConfettiFx", &CandyLevel::ConfettiFx);
    type.Field("CounterToComplete", &CandyLevel::CounterToComplete, FieldRange::Fraction());
    type.Field("BalanceBarFadeInDura", &CandyLevel::BalanceBarFadeInDura, FieldRange::Seconds());
    type.Field("BalanceBarFadeOutDura", &CandyLevel::BalanceBarFadeOutDura, FieldRange::Seconds());
    type.Field("PinFadeDura", &CandyLevel::PinFadeDura, FieldRange::Seconds());
    type.Field("HandMoveDura", &CandyLevel::HandMoveDura, FieldRange::Seconds());
    type.Field("CandyPieceLayerMask", &CandyLevel::CandyPieceLayerMask);
    type.Field("FailRotateRange", &CandyLevel::FailRotateRange);
    type.Field("FailRotateDura", &CandyLevel::FailRotateDura, FieldRange::Seconds());
    type.Operation("OnPointerDown", &CandyLevel::OnPointerDown);
    type.Operation("OnPointerUp", &CandyLevel::OnPointerUp);
    type.Operation("OnDrag", &CandyLevel::OnDrag);
    type.Operation("OnDropCandy", &CandyLevel::OnDropCandy);
    // ShowBalanceBar and OnStage2Next are also started by Invoke under these same names, so a
    // rename has to change both places.
    type.Operation("ShowBalanceBar", &CandyLevel::ShowBalanceBar);
    type.Operation("OnStage2Next", &CandyLevel::OnStage2Next);
    type.Operation("PlayConfettiFx", &CandyLevel::PlayConfettiFx);
}

namespace {
// Subtracts the signed distance along the normal: with normal (0, 1, 0) and distance -2, a point
// at height 5 is 3 above the plane and lands at height 2. A zero normal returns the point
// unchanged.
Vector3 OnPlane(const engine::Plane& plane, const Vector3& p) {
    return p - plane.normal * (glm::dot(plane.normal, p) + plane.distance);
}
void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}
// Snapped-off pieces fall as hulls of their meshes.
void MakeConvex(engine::GameObject& piece) {
    for (engine::MeshCollider* mesh : piece.GetComponentsInChildren<engine::MeshCollider>(true)) mesh->Convex = true;
}
}  // namespace

// The plane passes through the target and faces along its forward axis; points on it satisfy
// dot(normal, p) + distance = 0. A forward axis too short to normalise gives a zero normal, which
// Awake tests before it places the fake candy.
engine::Plane CandyLevel::CarvingPlane(const engine::Transform& target) {
    engine::Plane plane;
    const Vector3 forward = target.Forward();
    const float length = glm::length(forward);
    plane.normal = length < 1e-5f ? Vector3(0) : forward / length;
    plane.distance = -glm::dot(plane.normal, target.Position());
    return plane;
}

// The lookup runs once, on the first call, and the layer it finds is kept for the rest of the run.
int CandyLevel::NoCollisionLayer() {
    static const int layer = [] {
        int found = engine::Layers::NameToLayer("NoCollision");
        if (found < 0) {
            // Unnamed by the settings: take the last layer for it.
            found = 31;
            engine::Layers::SetName(found, "NoCollision");
        }
        return found;
    }();
    return layer;
}

void CandyLevel::Awake() {
    IsPathMode = true;
    const int noCollision = NoCollisionLayer();
    // The loop covers the layer itself too, so dropped pieces neither hit the scene nor each
    // other.
    for (int layer = 0; layer < 32; ++layer) engine::Physics::IgnoreLayerCollision(noCollision, layer);
    if (PinController && PinController->Target) m_plane = CarvingPlane(PinController->Target->GetTransform());
    // The member CandyPath hides the class of the same name in here, hence the leading colons.
    CandyPath = GetGameObject().GetComponentInChildren<::CandyPath>(true);
    if (CandyPath) {
        CandyPath->Plane = m_plane;
        if (PinController && PinController->Target) CandyPath->Project(PinController->Target->GetTransform().Position());
    }
    // The fake candy is moved onto the carving plane and turned to look against its normal. When
    // that normal is nearly vertical, the usual up vector would be parallel to the view direction
    // and leave the rotation undefined, so forward serves as up.
    if (FakeCandy && glm::length(m_plane.normal) > 0) {
        engine::Transform& fake = FakeCandy->GetTransform();
        fake.SetPosition(OnPlane(m_plane, fake.Position()));
        fake.SetRotation(engine::Quat::LookRotation(-m_plane.normal, std::fabs(m_plane.normal.y) > 0.99f
                                                                        ? engine::Vec3::Forward
                                                                        : engine::Vec3::Up));
    }
    // Where each inside piece sits in the space of its outside piece, taken now while both are
    // still in place. OnDropCandy needs it to put a broken shape back at the right spot on a piece
    // the hand has since moved. Slots without a pair stay zero.
    m_insideRelatePosArray.assign(OutsideCandies.size(), Vector3(0));
    for (size_t i = 0; i < OutsideCandies.size() && i < InsideCandies.size(); ++i)
        if (OutsideCandies[i] && InsideCandies[i])
            m_insideRelatePosArray[i] =
                OutsideCandies[i]->GetTransform().InverseTransformPoint(InsideCandies[i]->GetTransform().Position());
    if (BalanceBar) {
        // Recorded before any tween shrinks the bar; OnStage2Next grows it back to this scale.
        m_BalanceBarScale = BalanceBar->GetTransform().LocalScale();
        BalanceBar->GetGameObject().SetActive(false);
    }
    // The candy starts as one whole object; the inside pieces replace it only when the shape
    // breaks.
    SetActive(FullCandy, true);
    for (engine::GameObject* inside : InsideCandies) SetActive(inside, false);
}

void CandyLevel::PlayConfettiFx() {
    if (ConfettiFx) ConfettiFx->Play();
}

float CandyLevel::DashCoverage() const {
    return engine::PaintCoverageCounter::Coverage(DashLineCounters);
}

void CandyLevel::OnPointerDown() {
    if (!LevelContext::IsPlaying()) return;
    if (m_stage2) {
        Stage2Tap();
        return;
    }
    // The full amount of dashes is measured at a press rather than in Awake, because the dashes
    // are themselves painted in an Awake that may run later than this one.
    if (m_totalCounter == 0) m_totalCounter = DashCoverage();
    if (!m_start) {
        LevelContext::PlayStarted();
        if (UICandy) UICandy->HideIdle();
        m_start = true;
    }
    if (!PinController) return;
    PinController->Press();
    if (CandyPath && PinController->Target) CandyPath->Project(PinController->Target->GetTransform().Position());
}

void CandyLevel::OnPointerUp() {
    // The path stops before the state is checked, so a finger lifted after the game has ended
    // still halts it.
    if (CandyPath) CandyPath->StopMove();
    if (!LevelContext::IsPlaying() || m_stage2) return;
    if (PinController) PinController->Release();
    CheckStep1Complete();
}

void CandyLevel::OnDrag() {
    // The needle only follows the outline.
}

void CandyLevel::Update() {
    if (!LevelContext::IsPlaying() || !IsPathMode || m_stage2 || !PinController || !CandyPath) return;
    // The needle has to be fully down before it travels; while it moves up or down the path is not
    // started.
    if (!PinController->IsPressed() || PinController->IsMoveUpDown() || !PinController->Pin) return;
    if (!CandyPath->IsMoveing()) CandyPath->StartMove();
    if (!CandyPath->Follower) return;
    // Both points are flattened onto the plane first, so the step runs along the candy and never
    // changes the needle's height.
    const Vector3 delta = OnPlane(m_plane, CandyPath->Follower->Position()) -
                          OnPlane(m_plane, PinController->Pin->GetTransform().Position());
    PinController->Move(delta);
    if (Camera) {
        // The needle leans by the sideways part of its step as the camera sees it. With the axis
        // at (1, 0, 0), a step of (0.02, 0, 0.01) passes (-0.02, 0, 0). A camera looking so that
        // its right axis is along the normal gives a zero axis and no lean.
        Vector3 axis = engine::Vec3::ProjectOnPlane(Camera->GetTransform().Right(), m_plane.normal);
        const float length = glm::length(axis);
        axis = length > 1e-6f ? axis / length : Vector3(0);
        PinController->SetRotate(-(glm::dot(delta, axis) * axis), axis);
    }
    CheckStep1Complete();
}

void CandyLevel::CheckStep1Complete() {
    // A total of zero means that no dashes have been measured yet, and then nothing can count as
    // complete.
    if (m_stage2 || m_totalCounter <= 0) return;
    // With a total of 0.2 and CounterToComplete at 0.9, carving ends once coverage falls below
    // 0.02.
    if (DashCoverage() < m_totalCounter * (1 - CounterToComplete)) {
        if (UICandy) UICandy->HideWarning();
        EnterStage2();
    }
}

void CandyLevel::EnterStage2() {
    // Set first, because from here on it keeps Update, the release of the finger and further
    // completion checks out of the carving code.
    m_stage2 = true;
    m_stage2CanClick = false;
    SetActive(DashLine, false);
    if (CandyPath) CandyPath->StopMove();
    if (CameraAnimator) CameraAnimator->SetTrigger("Second_Stage");
    if (CandyContainerAnim) CandyContainerAnim->SetTrigger("Second_Stage");
    if (PinController && PinController->Pin)
        engine::Tweens::Scale(PinController->Pin->GetTransform(), 0.f, PinFadeDura);
    // The marker goes with the needle.
    if (PinController && PinController->Target)
        engine::Tweens::Scale(PinController->Target->GetTransform(), 0.f, PinFadeDura);
    LevelContext::PlaySound("Candy_Carved");
    m_stage2Step = 0;
    // The hand and the bar wait a second, while the camera and the candy play their change of
    // stage.
    Invoke("ShowBalanceBar", 1.f);
}

void CandyLevel::ShowBalanceBar() {
    if (BalanceBar) {
        BalanceBar->GetGameObject().SetActive(true);
        BalanceBar->Run();
    }
    if (HandHolding) HandHolding->SetTrigger("Idle");
    // Without a hand or a pose for this step there is no move to wait for, so the tap opens at
    // once instead of never.
    if (!HandHolding || m_stage2Step >= int(HandPositions.size()) || !HandPositions[size_t(m_stage2Step)]) {
        OnHandMoveEnd();
        return;
    }
    engine::Transform& hand = HandHolding->GetTransform();
    const engine::Transform& pose = HandPositions[size_t(m_stage2Step)]->GetTransform();
    engine::Tweens::Rotate(hand, pose.Rotation(), HandMoveDura);
    engine::Tweens::Move(hand, pose.Position(), HandMoveDura).OnComplete([this] { OnHandMoveEnd(); });
}

void CandyLevel::OnHandMoveEnd() {
    // The piece keeps its world pose as it goes under the hold point, so it does not jump, and
    // from then on it follows the hand.
    if (m_stage2Step < int(OutsideCandies.size()) && OutsideCandies[size_t(m_stage2Step)] && HandHoldPoint)
        OutsideCandies[size_t(m_stage2Step)]->GetTransform().SetParent(&HandHoldPoint->GetTransform(), true);
    m_stage2CanClick = true;
}

// Each opening of the tap allows one: the flag closes here and opens again only when the hand has
// reached the next piece.
void CandyLevel::Stage2Tap() {
    if (!m_stage2CanClick) return;
    m_stage2CanClick = false;
    if (HandHolding) HandHolding->SetTrigger("Break");
    // The result is kept for OnDropCandy and OnStage2Next, which both run later. A level without a
    // bar counts the break as good.
    m_stage2BreakSucc = BalanceBar ? BalanceBar->Stop() : true;
    // The drop belongs inside this delay: OnStage2Next advances m_stage2Step, and OnDropCandy
    // takes its piece from that step.
    Invoke("OnStage2Next", 0.8f);
}

void CandyLevel::OnDropCandy() {
    // One drop per tap: the clip's event may cross again while the hand goes back.
    if (!m_stage2 || m_droppedStep == m_stage2Step || m_stage2Step >= int(OutsideCandies.size())) return;
    engine::GameObject* piece = OutsideCandies[size_t(m_stage2Step)];
    if (!piece) return;
    m_droppedStep = m_stage2Step;
    engine::GameObject* inside =
        m_stage2Step < int(InsideCandies.size()) ? InsideCandies[size_t(m_stage2Step)] : nullptr;
    if (!m_stage2BreakSucc && inside) {
        // The shape breaks with the piece.
        engine::Transform& in = inside->GetTransform();
        // The shape joins the piece in local space and its pose is then written out in full,
        // ending at the offset recorded in Awake.
        in.SetParent(&piece->GetTransform(), false);
        in.SetLocalRotation(engine::Quat::Identity());
        in.SetLocalScale(Vector3(1));
        in.SetLocalPosition(m_insideRelatePosArray[size_t(m_stage2Step)]);
        MakeConvex(*inside);
    }
    // Taken from the hand with its world pose kept, so it falls from where it was held and no
    // longer follows the hand.
    piece->GetTransform().SetParent(&GetTransform(), true);
    MakeConvex(*piece);
    // The colliders are made convex before the body is added, and a piece that already has a body
    // keeps it.
    if (!piece->GetComponent<engine::Rigidbody>()) piece->AddComponent<engine::Rigidbody>();
    piece->SetLayerRecursively(NoCollisionLayer());
    LevelContext::PlaySound(m_stage2BreakSucc ? "Candy_Snap" : "Candy_Crack");
    LevelContext::Vibrate();
    // A bad break swaps the whole candy for its separate inside pieces and ends the game here;
    // OnStage2Next then only returns the hand to idle.
    if (!m_stage2BreakSucc) {
        SetActive(FullCandy, false);
        for (engine::GameObject* in : InsideCandies) SetActive(in, true);
        LevelContext::GameFail();
    }
    if (BalanceBar) engine::Tweens::Scale(BalanceBar->GetTransform(), 0.f, BalanceBarFadeOutDura);
}

void CandyLevel::OnStage2Next() {
    if (HandHolding) HandHolding->SetTrigger("Idle");
    if (!m_stage2BreakSucc) return;
    // The size is made signed before 1 is taken off, so an empty list gives -1 and wins at once
    // instead of wrapping to a huge number. With three pieces, step 2 is the last.
    if (m_stage2Step >= int(OutsideCandies.size()) - 1) {
        LevelContext::GameSuccess();
        return;
    }
    if (BalanceBar) {
        // OnDropCandy shrank the bar to nothing, so it has to grow back before the next swing can
        // be seen.
        engine::Tweens::Scale(BalanceBar->GetTransform(), m_BalanceBarScale, BalanceBarFadeInDura);
        BalanceBar->AdjsutColor();
        BalanceBar->Run();
    }
    // The step advances before ShowBalanceBar, which picks the hand pose from it.
    ++m_stage2Step;
    ShowBalanceBar();
}

// The failure while the needle is in use: it cracks the candy where the needle stands. The playing
// check lets only the first call through, and a ray that meets nothing still fails the game, just
// without the effect and the tilt.
void CandyLevel::GameFail() {
    if (!LevelContext::IsPlaying()) return;
    SetActive(FullCandy, false);
    for (engine::GameObject* inside : InsideCandies) SetActive(inside, true);
    SetActive(DashLine, false);
    if (PinController && PinController->Pin) {
        const engine::Transform& pin = PinController->Pin->GetTransform();
        const Vector3 up = engine::Vec3::Normalized(pin.Up());
        engine::RaycastHit hit;
        // The ray starts 0.07 above the needle's position and is 0.08 long, so it ends 0.01 below
        // it and finds only a surface the needle touches or nearly touches.
        if (engine::Physics::Raycast({pin.Position() + up * 0.07f, -up}, hit, 0.08f, CandyPieceLayerMask)) {
            if (FailFx) {
                FailFx->GetTransform().SetPosition(hit.point);
                FailFx->GetGameObject().SetActive(true);
                FailFx->Play();
            }
            if (engine::GameObject* piece = PieceOf(hit.GetGameObject())) {
                CrackTilt(*piece);
                if (engine::GameObject* partner = Partner(*piece)) CrackTilt(*partner);
            }
        }
    }
    LevelContext::PlaySound("Candy_Crack");
    LevelContext::GameFail();
}

// Climbs from the hit object through its parents until one of them is listed as a piece; none is
// returned when the top is reached first.
engine::GameObject* CandyLevel::PieceOf(engine::GameObject* hit) const {
    // The collider may sit on a child of the piece.
    for (engine::GameObject* go = hit; go; go = go->GetTransform().Parent() ? &go->GetTransform().Parent()->GetGameObject() : nullptr) {
        for (engine::GameObject* p : OutsideCandies)
            if (p == go) return go;
        for (engine::GameObject* p : InsideCandies)
            if (p == go) return go;
    }
    return nullptr;
}

// The piece at the same index in the other list, or none when that list is shorter or the piece is
// in neither.
engine::GameObject* CandyLevel::Partner(engine::GameObject& piece) const {
    for (size_t i = 0; i < InsideCandies.size(); ++i)
        if (InsideCandies[i] == &piece) return i < OutsideCandies.size() ? OutsideCandies[i] : nullptr;
    for (size_t i = 0; i < OutsideCandies.size(); ++i)
        if (OutsideCandies[i] == &piece) return i < InsideCandies.size() ? InsideCandies[i] : nullptr;
    return nullptr;
}

// Tilts a piece by three random angles about its own axes. The sign is drawn apart from the size,
// so the two side angles lie between 3 and 7 either way and never close to zero, which would
// hardly show.
void CandyLevel::CrackTilt(engine::GameObject& piece) {
    engine::RandomGenerator& random = LevelContext::Random();
    auto signedAngle = [&random](float lo, float hi) {
        const float angle = random.Range(lo, hi);
        return random.Value() > 0.5f ? angle : -angle;
    };
    engine::Transform& t = piece.GetTransform();
    // Each angle is drawn in its own statement, which fixes the order of the draws; inside the
    // product below that order would be left open.
    const float main = signedAngle(FailRotateRange.x, FailRotateRange.y);
    const float right = signedAngle(3.f, 7.f);
    const float up = signedAngle(3.f, 7.f);
    const engine::Quaternion crack = engine::Quat::AngleAxis(main, engine::Vec3::Forward) *
                                     engine::Quat::AngleAxis(right, engine::Vec3::Right) *
                                     engine::Quat::AngleAxis(up, engine::Vec3::Up);
    engine::Tweens::Rotate(t, t.Rotation() * crack, FailRotateDura);
}
