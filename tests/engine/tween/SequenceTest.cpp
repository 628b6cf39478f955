// Sequences: placement by append, join, insert and intervals; callbacks in time order; tweens that
// start from where the previous ones left the target; loops; kill, complete and dying targets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Time.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using engine::Vector3;
namespace Tweens = engine::Tweens;

// Plays sequences on a headless engine and checks two things: where the targets stand and the
// order and frame in which callbacks ran. Note builds callbacks that add a stamped entry to a log
// shared by the whole test, so one comparison of the log covers order, timing and callbacks that
// must stay silent. A sequence is built through its chained calls first and then stepped, because
// a started one accepts no more items. Frames last 1/60 s, so 0.5 s reads as frame 30 in the log.
class SequenceTest : public TweenFixture {
protected:
    // Each entry: what happened and the game time it happened at, in whole frames of 1/60 s.
    std::function<void()> Note(const std::string& what) {
        // The callback holds a pointer to the fixture and its own copy of the text, so it can run
        // long after Note has returned. Adding 0.5 before the cut to int rounds to the nearest
        // frame, so a clock at 0.4999 s still reads 30.
        return [this, what] {
            log.push_back(what + "@" + std::to_string(int(engine->GetClock().time * 60 + 0.5)));
        };
    }
    std::vector<std::string> log;
};

TEST_F(SequenceTest, PlaysAppendedJoinedAndInsertedItemsInTimeOrder) {
    engine::Transform& tr = Make("tr");
    Sequence s = Tweens::NewSequence(&tr.GetGameObject());
    s.AppendCallback(Note("begin"))
        .Append(Tweens::MoveX(tr, 3, 0.5f).SetEase(Ease::Linear).OnComplete(Note("moveX")))
        .Join(Tweens::Scale(tr, 2, 0.25f).OnComplete(Note("scale")))
        .AppendInterval(0.25f)
        .AppendCallback(Note("interval"))
        .Append(Tweens::MoveX(tr, 6, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f).OnComplete(Note("moveX2")))
        .InsertCallback(0.1f, Note("inserted"))
        .Insert(1.5f, Tweens::MoveZ(tr, 1, 0.5f).OnComplete(Note("moveZ")))
        .OnComplete(Note("done"));
    // The length is the latest end of any item. The second move takes 0.75 to 1.5 s, its delay
    // included, and the inserted MoveZ runs from 1.5 to 2 s.
    EXPECT_FLOAT_EQ(s.Duration(), 2.f);

    Step(45);  // 0.75 s: the first move is done and the second waits on its delay
    EXPECT_EQ(tr.Position().x, 3.f);
    EXPECT_EQ(tr.LocalScale(), Vector3(2));
    Step(30);  // 1.25 s: the second move is half way, from where the first ended
    EXPECT_NEAR(tr.Position().x, 4.5f, 1e-3f);
    StepSeconds(1);
    EXPECT_EQ(tr.Position(), Vector3(6, 0, 1));
    // The first callback sits at time 0 but is logged at frame 1, since it fires in the first
    // update. At frame 120 the last tween's completion comes before the sequence's own.
    EXPECT_EQ(log, std::vector<std::string>({"begin@1", "inserted@6", "scale@15", "moveX@30", "interval@45",
                                             "moveX2@90", "moveZ@120", "done@120"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, TweensInASequenceWaitForTheirPlaceAndNeverRunOnTheirOwn) {
    engine::Transform& tr = Make("tr");
    // The tween exists before the sequence takes it over, and the handle stays valid afterwards.
    Tween late = Tweens::MoveY(tr, 5, 0.5f);
    Tweens::NewSequence().AppendInterval(1).Append(late);
    // Half a second is the tween's full length: running on its own it would already have reached
    // 5. In the sequence it starts at 1 s and ends at 1.5 s.
    Step(30);
    EXPECT_EQ(tr.Position().y, 0.f);
    EXPECT_TRUE(late.IsActive());
    StepSeconds(1);
    EXPECT_EQ(tr.Position().y, 5.f);
    EXPECT_FALSE(late.IsActive());
}

TEST_F(SequenceTest, RestartLoopsRewindAndRepeatTheirCallbacks) {
    engine::Transform& tr = Make("tr");
    Sequence s = Tweens::NewSequence()
                     .Append(Tweens::MoveX(tr, 2, 0.5f).SetEase(Ease::Linear))
                     .Append(Tweens::MoveY(tr, 2, 0.5f).SetEase(Ease::Linear))
                     .AppendCallback(Note("lap"))
                     .SetLoops(3)
                     .OnComplete(Note("done"));
    Step(75);  // 1.25 s: a quarter into the second lap, rewound to the start first
    EXPECT_NEAR(tr.Position().x, 1.f, 1e-3f);
    // The first lap left y at 2. The rewind puts it back to 0, where it stays until the second
    // half of the lap.
    EXPECT_EQ(tr.Position().y, 0.f);
    StepSeconds(2);
    EXPECT_EQ(tr.Position(), Vector3(2, 2, 0));
    // A lap lasts 1 s. The callback at its end fires on the last lap too, ahead of the completion,
    // which comes once for all three laps.
    EXPECT_EQ(log, std::vector<std::string>({"lap@60", "lap@120", "lap@180", "done@180"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, AYoyoSequenceGoesThereAndBack) {
    engine::Transform& crate = Make("crate");
    Tweens::NewSequence()
        .Append(Tweens::LocalMoveZ(crate, -1, 0.25f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete(Note("bumped"));
    Step(15);
    EXPECT_NEAR(crate.LocalPosition().z, -1.f, 1e-3f);
    // Frame 23 is 8/15 of the way back, about -0.47, hence the wide tolerance around -0.5.
    Step(8);
    EXPECT_NEAR(crate.LocalPosition().z, -0.5f, 0.05f);
    Step(7);
    EXPECT_EQ(crate.LocalPosition().z, 0.f);
    // A lap is one leg of 15 frames, so the completion waits for the return leg.
    EXPECT_EQ(log, std::vector<std::string>({"bumped@30"}));
}

TEST_F(SequenceTest, KillStopsEverythingSilentlyAndCompleteRunsTheRestAtOnce) {
    engine::Transform& a = Make("a");
    Tween inner = Tweens::MoveX(a, 4, 1).OnComplete(Note("inner"));
    Sequence killed =
        Tweens::NewSequence().Append(inner).AppendCallback(Note("killed cb")).OnComplete(Note("killed"));
    engine::Transform& b = Make("b");
    Sequence completed = Tweens::NewSequence()
                             .Append(Tweens::MoveX(b, 4, 1).OnComplete(Note("b1")))
                             .AppendCallback(Note("b cb"))
                             .Append(Tweens::MoveY(b, 4, 1).OnComplete(Note("b2")))
                             .OnComplete(Note("completed"));
    Step(30);
    // Taken before the kill, to show that the target stays where it was and neither jumps to the
    // end nor returns.
    const float held = a.Position().x;
    killed.Kill();
    EXPECT_FALSE(inner.IsActive());
    // Everything left runs inside this call, in sequence order, so all four entries carry frame
    // 30. That includes MoveY, which had not started yet.
    completed.Complete();
    EXPECT_EQ(b.Position(), Vector3(4, 4, 0));
    StepSeconds(3);
    EXPECT_EQ(a.Position().x, held);
    EXPECT_EQ(log, std::vector<std::string>({"b1@30", "b cb@30", "b2@30", "completed@30"}));
}

TEST_F(SequenceTest, DiesWithItsTargetAndSkipsTweensWhoseTargetDied) {
    engine::Transform& owner = Make("owner");
    engine::Transform& doomed = Make("doomed");
    engine::Transform& survivor = Make("survivor");
    // Passing an object to NewSequence ties the sequence's life to it; the second sequence is
    // built without one and outlives its first tween's target.
    Sequence bound = Tweens::NewSequence(&owner.GetGameObject())
                         .AppendInterval(0.5f)
                         .AppendCallback(Note("bound cb"))
                         .OnComplete(Note("bound"));
    Tweens::NewSequence()
        .Append(Tweens::MoveX(doomed, 1, 0.5f).OnComplete(Note("doomed")))
        .Append(Tweens::MoveX(survivor, 1, 0.5f).OnComplete(Note("survivor")))
        .OnComplete(Note("free"));
    Step(10);
    engine->Destroy(&owner.GetGameObject());
    engine->Destroy(&doomed.GetGameObject());
    StepSeconds(2);
    EXPECT_FALSE(bound.IsActive());
    EXPECT_EQ(survivor.Position().x, 1.f);
    // The dead tween is skipped but keeps its 0.5 s, so the survivor still runs from 0.5 to 1 s
    // and ends at frame 60. The bound sequence logs nothing, as its owner died at frame 10 and its
    // callback was due at frame 30.
    EXPECT_EQ(log, std::vector<std::string>({"survivor@60", "free@60"}));
}

TEST_F(SequenceTest, CallbacksMayKillTheirOwnSequenceAndStartedSequencesStayAsBuilt) {
    engine::Transform& tr = Make("tr");
    // Declared ahead of the chain because the callback captures the handle by reference; it is
    // assigned before the first step runs the callback.
    Sequence s;
    s = Tweens::NewSequence()
            .AppendCallback([&] {
                log.push_back("first");
                s.Kill();
                // Started on its own, outside the sequence, so the kill just before does not touch
                // it and y still reaches 1.
                Tweens::MoveY(tr, 1, 0.1f);
            })
            .AppendCallback(Note("second"))
            .Append(Tweens::MoveX(tr, 1, 0.5f))
            .OnComplete(Note("done"));
    engine::Transform& other = Make("other");
    Sequence running =
        Tweens::NewSequence().Append(Tweens::MoveX(other, 1, 0.5f)).OnComplete(Note("running"));
    // One frame is enough to start the sequence. Items appended after that are dropped: the extra
    // move does not run on its own either, so y stays 0, and the end remains at frame 30.
    Step(1);
    running.Append(Tweens::MoveY(other, 5, 0.5f)).AppendCallback(Note("ignored"));
    StepSeconds(1);
    EXPECT_EQ(log, std::vector<std::string>({"first", "running@30"}));
    EXPECT_EQ(tr.Position(), Vector3(0, 1, 0));
    EXPECT_EQ(other.Position(), Vector3(1, 0, 0));
}

TEST_F(SequenceTest, HeldByTimeScaleZeroUnlessUnscaled) {
    engine::Transform& a = Make("a");
    engine::Transform& b = Make("b");
    Tweens::NewSequence().Append(Tweens::MoveX(a, 1, 0.5f)).OnComplete(Note("scaled"));
    Tweens::NewSequence().Append(Tweens::MoveX(b, 1, 0.5f)).SetUnscaled().OnComplete(Note("unscaled"));
    engine::Time::SetTimeScale(0);
    Step(60);
    EXPECT_EQ(a.Position().x, 0.f);
    EXPECT_EQ(b.Position().x, 1.f);
    // Game time stands still at scale 0, so the entry reads frame 0 although 60 real frames have
    // passed.
    EXPECT_EQ(log, std::vector<std::string>({"unscaled@0"}));
}

}  // namespace
