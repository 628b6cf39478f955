// Guess the box played by a test's finger: the press that starts the showing and the shuffle, the
// taps that do nothing (before or during a shuffle, while a curtain opens), a key part flying to its
// slot and the reshuffle after it, an emptied curtain, the doll, the door, and the dealing of what
// the curtains hide.

#include <set>

#include "GuessTheBoxFixture.h"
#include "engine/render/Renderer.h"

namespace {

// Each test loads a template with a fixed seed, gets past the start press, the showing and the
// first shuffle, then taps curtains at screen points and steps the game while it reads the level's
// state. A tap counts only between the end of a shuffle and the opening it causes. What follows
// depends on what was hidden: a key part flies to its slot and the row shuffles again, the last
// part leads to the door and a win, and the doll ends the level as lost. Times given to StepUntil
// are upper limits in seconds, while StepSeconds runs its full length.
class GuessTheBoxTest : public GuessTheBoxFixture {};

TEST_F(GuessTheBoxTest, TapsBeforeAndDuringTheShuffleDoNothingAndThePressStartsIt) {
    Start();
    ASSERT_TRUE(Game().UI->StartScreen->ActiveSelf());
    EXPECT_FALSE(Row().IsShuffle());
    StepSeconds(1);
    EXPECT_FALSE(Row().IsShuffle()) << "the shuffle waits for the press";

    Press({270, 480});
    Step();
    Release({270, 480});
    Step();
    EXPECT_FALSE(Game().UI->StartScreen->ActiveSelf());
    EXPECT_TRUE(Row().IsShuffle());
    // The showing: every curtain goes up over what it hides.
    ASSERT_TRUE(StepUntil([this] {
        // One cloth still below 1.5 keeps the wait going, so the taps start only when the whole
        // row is up at once.
        for (Curtain* c : Curtains())
            if (Raised(*c) < 1.5f) return false;
        return true;
    }, 2));
    for (Curtain* c : Curtains()) TapCurtain(*c);
    EXPECT_FALSE(Game().IsOpeningBox) << "a tap during the showing opened a curtain";
    // Mid-shuffle: still nothing.
    ASSERT_TRUE(StepUntil([this] { return Row().m_Shuffle == 1; }, 5));
    // The count already reads 1 while the first shuffle runs, so it marks the start and not the
    // end. The extra 0.6 seconds carries the taps into the movement, and the check after it proves
    // the shuffle has not finished by then.
    StepSeconds(0.6);
    ASSERT_TRUE(Row().IsShuffle());
    for (Curtain* c : Curtains()) TapCurtain(*c);
    EXPECT_FALSE(Game().IsOpeningBox) << "a tap during the shuffle opened a curtain";

    ASSERT_TRUE(StepUntil([this] { return Row().HasShuffle; }, 30));
    EXPECT_FALSE(Row().IsShuffle());
    // Still 1, so none of the ignored taps set off another shuffle.
    EXPECT_EQ(Row().m_Shuffle, 1);
    EXPECT_FALSE(Decided());
}

TEST_F(GuessTheBoxTest, AKeyPartFliesToItsSlotAndTheCurtainsShuffleAgain) {
    Start();
    StartAndWatchFirstShuffle();
    Curtain* c = KeyCurtain();
    ASSERT_NE(c, nullptr);
    engine::Transform* slot = &Game().KeyUIs.at(size_t(c->KeyIndex))->GetTransform();
    // Fetched before the tap because the part leaves ObjectParent for the slot; the same transform
    // must turn up there later, not a copy.
    engine::Transform* part = c->ObjectParent->GetTransform().GetChild(0);
    auto* placeholder = slot->GetGameObject().GetComponent<engine::Renderer>();
    ASSERT_TRUE(placeholder->IsEnabled());

    TapCurtain(*c);
    EXPECT_TRUE(Game().IsOpeningBox);
    ASSERT_TRUE(StepUntil([slot] { return slot->ChildCount() > 0; }, 3));
    EXPECT_EQ(slot->GetChild(0), part);
    EXPECT_FALSE(c->m_hasItem);
    EXPECT_FALSE(Game().IsOpeningBox);
    // With HasShuffle cleared as the part changes parent, the row has to shuffle again before the
    // next pick.
    EXPECT_FALSE(Row().HasShuffle);
    EXPECT_FALSE(Game().IsComplete());
    EXPECT_TRUE(placeholder->IsEnabled()) << "the placeholder goes once the part has landed";

    StepSeconds(Game().KeyPickDura + 0.02);
    // The position is local to the slot, so zero means the part sits exactly on it.
    EXPECT_NEAR(glm::length(part->LocalPosition()), 0.f, 1e-4f);
    EXPECT_NEAR(part->LocalScale().x, 1.f, 1e-4f);
    EXPECT_FALSE(placeholder->IsEnabled());
    // The second shuffle starts by itself, with the second clip.
    ASSERT_TRUE(StepUntil([this] { return Row().IsShuffle(); }, GuessTheBoxLevel::ReshuffleDelay + 0.6));
    EXPECT_EQ(Row().m_Shuffle, 2);
}

TEST_F(GuessTheBoxTest, ATapWhileACurtainOpensDoesNothing) {
    Start();
    StartAndWatchFirstShuffle();
    Curtain* first = KeyCurtain();
    TapCurtain(*first);
    ASSERT_TRUE(Game().IsOpeningBox);
    for (Curtain* other : Curtains()) {
        if (other == first) continue;
        TapCurtain(*other);
        // IsOpeningBox is already true because of the first curtain, so only the other curtain's
        // own animator can show whether it opened.
        EXPECT_FALSE(other->Anim->IsEnabled()) << other->GetGameObject().GetName() << " opened too";
    }
    EXPECT_FALSE(Decided());
}

TEST_F(GuessTheBoxTest, AnEmptiedCurtainOpensOnNothingAndTheShuffleComesAgain) {
    Start("Level/GuessTheBox/Level_2");
    StartAndWatchFirstShuffle();
    Curtain* c = KeyCurtain();
    FindKeyPart(*c);
    WaitForNextShuffleEnd();
    // Two shuffles have run by now, so the one after the empty opening must bring the count to 3.
    int shuffles = Row().m_Shuffle;
    std::vector<int> filled;
    for (engine::GameObject* slot : Game().KeyUIs) filled.push_back(slot->GetTransform().ChildCount());

    // The pointer follows the same curtain through the reshuffle, and TapCurtain works out its new
    // screen point.
    TapCurtain(*c);
    ASSERT_TRUE(Game().IsOpeningBox);
    ASSERT_TRUE(StepUntil([this] { return !Game().IsOpeningBox; }, 3));
    EXPECT_FALSE(c->m_currentHasItem);
    for (size_t i = 0; i < filled.size(); ++i) EXPECT_EQ(Game().KeyUIs[i]->GetTransform().ChildCount(), filled[i]);
    ASSERT_TRUE(StepUntil([this] { return Row().IsShuffle(); }, GuessTheBoxLevel::ReshuffleDelay + 0.1));
    EXPECT_EQ(Row().m_Shuffle, shuffles + 1);
    EXPECT_FALSE(Decided());
}

TEST_F(GuessTheBoxTest, TheLastKeyPartTakesTheCameraToTheDoorAndWins) {
    Start();
    StartAndWatchFirstShuffle();
    size_t parts = Game().KeyUIs.size();
    // Stops one part short: with three parts, i takes 0 and 1. No wait may follow the last part,
    // since no shuffle comes after it.
    for (size_t i = 0; i + 1 < parts; ++i) {
        FindKeyPart(*KeyCurtain());
        WaitForNextShuffleEnd();
    }
    Curtain* last = KeyCurtain();
    engine::Transform* slot = &Game().KeyUIs.at(size_t(last->KeyIndex))->GetTransform();
    TapCurtain(*last);
    ASSERT_TRUE(StepUntil([slot] { return slot->ChildCount() > 0; }, 3));
    // Complete at once, the hint gone; the camera leaves a second later.
    EXPECT_TRUE(Game().IsComplete());
    EXPECT_FALSE(Game().UI->Hint->ActiveInHierarchy());
    // Taken in the step that completed the key, so the difference below measures DoorDelay to
    // within 0.05 seconds.
    double done = Now();
    EXPECT_FALSE(Game().CameraAnim->GetCurrentStateInfo().IsName("Exit"));
    ASSERT_TRUE(StepUntil([this] { return Game().CameraAnim->GetCurrentStateInfo().IsName("Exit"); }, 2));
    EXPECT_NEAR(Now() - done, GuessTheBoxLevel::DoorDelay, 0.05);
    // No more shuffles, and curtains no longer open.
    EXPECT_FALSE(Row().IsShuffle());

    ASSERT_TRUE(StepUntil([this] { return Game().KeyUi->GetTransform().Parent() == &Game().DoorKeyParent->GetTransform(); }, 3));
    EXPECT_EQ(Game().KeyUi->GetTransform().LocalScale(), engine::Vector3(1800.f));
    EXPECT_TRUE(Game().DoorAnim->GetCurrentStateInfo().IsName("Open"));
    EXPECT_FALSE(Decided()) << "won before the door opened";
    ASSERT_TRUE(StepUntilDecided(5));
    EXPECT_TRUE(Outcome().won);
    // The win must be reported once, not again as the door finishes.
    EXPECT_EQ(Outcomes().size(), 1u);
    EXPECT_FALSE(Game().DoorAnim->IsEnabled());
}

TEST_F(GuessTheBoxTest, TheDollLosesWheneverItIsPicked) {
    // The doll is picked first with seed 7, then after one found part with seed 8.
    for (int keysFirst : {0, 1}) {
        Start("Level/GuessTheBox/Level_2", 7 + uint32_t(keysFirst));
        StartAndWatchFirstShuffle();
        if (keysFirst) {
            FindKeyPart(*KeyCurtain());
            WaitForNextShuffleEnd();
        }
        Curtain* doll = DollCurtain();
        ASSERT_NE(doll, nullptr);
        TapCurtain(*doll);
        ASSERT_TRUE(StepUntilDecided(5));
        EXPECT_FALSE(Outcome().won);
        EXPECT_TRUE(doll->DollAnim->GetCurrentStateInfo().IsName("Win"));
        EXPECT_FALSE(Game().IsComplete());
    }
}

TEST_F(GuessTheBoxTest, WhatTheCurtainsHideIsDealtFromTheSeed) {
    // Returns the deal as one character per curtain: a key part at index 0, the doll, then a part
    // at index 1 gives "0D1".
    auto dealt = [this](uint32_t seed) {
        Start("Level/GuessTheBox/Level_3", seed);
        std::string deal;
        for (Curtain* c : Curtains()) {
            engine::Transform* object = c->ObjectParent->GetTransform().GetChild(0);
            EXPECT_EQ(c->ObjectParent->GetTransform().ChildCount(), 1);
            deal += c->IsDollCurtain() ? 'D' : char('0' + c->KeyIndex);
            // A part goes with its slot, the doll with its animator.
            if (c->IsDollCurtain()) EXPECT_EQ(&c->DollAnim->GetGameObject(), &object->GetGameObject());
            else EXPECT_EQ(object->GetGameObject().GetName(), Game().KeyUIs.at(size_t(c->KeyIndex))->GetName().substr(4));
        }
        return deal;
    };
    std::set<std::string> deals;
    for (uint32_t seed = 1; seed <= 8; ++seed) deals.insert(dealt(seed));
    // Different seeds may deal alike, so four distinct results out of eight are enough.
    EXPECT_GE(deals.size(), 4u);
    // Each call starts the level afresh, so equal strings show that the deal depends on the seed
    // and not on earlier plays.
    EXPECT_EQ(dealt(5), dealt(5));
}

}  // namespace
