#pragma once
// Guess the box on the mini-game fixture: a test presses the start screen and taps curtains where
// the camera shows them, as a finger would, and reads the row, the key display and the door.

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "gameflow/BotFinger.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/arcade/guessthebox/Curtain.h"
#include "minigames/arcade/guessthebox/CurtainParents.h"
#include "minigames/arcade/guessthebox/GuessTheBoxLevel.h"
#include "minigames/arcade/guessthebox/UIGuessTheBox.h"

class GuessTheBoxFixture : public MiniGameFixture {
  protected:
    void Start(const std::string& templatePath = "Level/GuessTheBox/Level_1", uint32_t seed = 7) {
        StartLevel(templatePath, seed);
        Step();
    }
    GuessTheBoxLevel& Game() const { return *LevelAs<GuessTheBoxLevel>(); }
    CurtainParents& Row() const { return *Game().curtainParents; }
    std::vector<Curtain*> Curtains() const {
        return Row().GetGameObject().GetComponentsInChildren<Curtain>(false);
    }
    Curtain* DollCurtain() const {
        for (Curtain* c : Curtains())
            if (c->IsDollCurtain()) return c;
        return nullptr;
    }
    // A curtain that still hides its key part.
    Curtain* KeyCurtain() const {
        for (Curtain* c : Curtains())
            if (!c->IsDollCurtain() && c->m_hasItem) return c;
        return nullptr;
    }
    float Raised(const Curtain& c) const { return c.GetTransform().Find("Cloth")->LocalPosition().y; }

    // A press on the start screen, then the showing and the first shuffle to their end.
    void StartAndWatchFirstShuffle() {
        Press({270, 480});
        Step();
        Release({270, 480});
        Step();
        ASSERT_TRUE(Row().IsShuffle());
        ASSERT_TRUE(StepUntil([this] { return Row().HasShuffle; }, 30));
    }
    void WaitForNextShuffleEnd() {
        ASSERT_TRUE(StepUntil([this] { return Row().IsShuffle(); }, 5));
        ASSERT_TRUE(StepUntil([this] { return Row().HasShuffle; }, 30));
    }

    static engine::Vector2 ScreenPoint(const Curtain& c) {
        engine::Vector2 at{0};
        engine::Camera* camera = engine::Camera::Main();
        EXPECT_NE(camera, nullptr);
        if (camera) EXPECT_TRUE(BotFinger::ScreenPoint(*camera, c.GetTransform().Position() + engine::Vector3(0, 0.75f, 0), at));
        return at;
    }
    void TapCurtain(const Curtain& c) {
        engine::Vector2 at = ScreenPoint(c);
        Press(at);
        Step();
        Release(at);
        Step();
    }
    // Taps the curtain and steps until its key part has landed in its slot.
    void FindKeyPart(Curtain& c) {
        engine::Transform* slot = &Game().KeyUIs.at(size_t(c.KeyIndex))->GetTransform();
        TapCurtain(c);
        ASSERT_TRUE(StepUntil([slot] { return slot->ChildCount() > 0; }, 3));
        StepSeconds(Game().KeyPickDura + 0.05);
    }
};
