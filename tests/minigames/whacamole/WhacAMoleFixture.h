#pragma once
// Whac-a-mole on the real content: start a template, find its holes and hammer, tap a doll or a
// point where a finger would, and read the holes' states.

#include <functional>
#include <string>

#include "device/VibratorAndroid.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameflow/BotFinger.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/arcade/whacamole/DollHole.h"
#include "minigames/arcade/whacamole/Hammer.h"
#include "minigames/arcade/whacamole/UIWhacAMole.h"
#include "minigames/arcade/whacamole/WhacAMoleBot.h"
#include "minigames/arcade/whacamole/WhacAMoleLevel.h"
#include "minigames/arcade/whacamole/WhacAMoleMiniGame.h"
#include "platform/device/Test2Quenta.h"

class WhacAMoleFixture : public MiniGameFixture {
  protected:
    void StartDifficulty(int difficulty, uint32_t seed = 7) {
        StartLevel("Level/WhacAMole/Level_" + std::to_string(difficulty), seed);
        Engine().CreateGameObject("VibratorAndroid")->AddComponent<VibratorAndroid>();
    }
    WhacAMoleLevel& Level() const { return *LevelAs<WhacAMoleLevel>(); }
    WhacAMoleMiniGame& Game() const { return *Engine().FindObjectOfType<WhacAMoleMiniGame>(); }
    Hammer& TheHammer() const { return *Level().Hammer; }
    UIWhacAMole& UI() const { return *Game().UIWhacAMole; }
    std::string ProgressText() const { return UI().RemainingText->GetText(); }
    float ProgressFill() const { return UI().ProgressBar->FillAmount; }
    static std::string State(const DollHole& hole) {
        return std::string(hole.Anim->GetCurrentStateInfo().name);
    }

    // The hole of the angriest doll that can be hit and stands out of its hole far enough to be
    // tapped, other than `other`; none when no doll is up.
    DollHole* RisenHole(const DollHole* other = nullptr) const {
        DollHole* best = nullptr;
        float bestAnger = -1;
        for (DollHole* hole : Level().DollHoles) {
            if (hole == other || !hole->CanHit()) continue;
            const engine::Renderer* head = WhacAMoleBot::HeadOf(hole->GetTransform());
            if (head->GetTransform().Position().y < WhacAMoleBot::RisenHeight) continue;
            float anger = WhacAMoleBot::AngerOf(head->GetColor());
            if (anger > bestAnger) best = hole, bestAnger = anger;
        }
        return best;
    }
    DollHole* ClosedHole() const {
        for (DollHole* hole : Level().DollHoles)
            if (hole->IsHoleClose()) return hole;
        return nullptr;
    }
    // Steps until a doll (other than `other`) is up; fails the test when none comes within 5 s.
    DollHole* WaitForRisen(const DollHole* other = nullptr) {
        DollHole* found = nullptr;
        EXPECT_TRUE(StepUntil([&] { return (found = RisenHole(other)) != nullptr; }, 5))
            << "no doll came up:" << Describe();
        return found;
    }

    engine::Vector2 ScreenPointOf(const engine::Vector3& world) const {
        engine::Vector2 at{0};
        EXPECT_TRUE(BotFinger::ScreenPoint(*engine::Camera::Main(), world, at));
        return at;
    }
    // A tap on the head of the hole's doll (where it stands now).
    void TapDoll(const DollHole& hole) {
        TapAt(ScreenPointOf(WhacAMoleBot::HeadOf(hole.GetTransform())->GetTransform().Position()));
    }
    // A tap on the hole's pit.
    void TapPit(const DollHole& hole) { TapAt(ScreenPointOf(hole.GetTransform().Position())); }
    // The holes' states and head heights, the count and the time, for failure messages.
    std::string Describe() const {
        std::string out;
        for (DollHole* h : Level().DollHoles)
            out += " " + State(*h) + (h->IsInvoking("Schedule") ? "(scheduled) " : " ") +
                   std::to_string(WhacAMoleBot::HeadOf(h->GetTransform())->GetTransform().Position().y);
        return out + "; count " + std::to_string(Game().CurrCount()) + " at " + std::to_string(Now()) + " s";
    }
    static size_t Vibrations() { return platform::Test2Quenta::Requests().size(); }
};
