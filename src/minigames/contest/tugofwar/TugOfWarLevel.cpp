/*
 * Turns the overlay's score into ground lost by one team, then plays the decision as two tween
 * sequences that end in a single report. Awake records where the teams stand, and OnGameStart
 * opens the pull by setting m_start, after which Update places the losing team afresh from the
 * score each frame. Cut sets m_end, which stops Update and refuses a second decision. Its sequence
 * ends in OnCutEnd, whose own sequence ends in the success or failure call. Both halves of the
 * ending work out losers and winners again from the one playerWon flag.
 */
#include "minigames/contest/tugofwar/TugOfWarLevel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "gameflow/LevelContext.h"
#include "minigames/contest/tugofwar/TugOfWarPeople.h"
#include "minigames/contest/tugofwar/UITugOfWar.h"

ENGINE_REGISTER_TYPE(TugOfWarLevel, Level, "TugOfWarLevel") {
    using engine::FieldRange;
    type.Field("UI", &TugOfWarLevel::UI);
    type.Field("ConfettiFx", &TugOfWarLevel::ConfettiFx);
    type.Field("CameraTransform", &TugOfWarLevel::CameraTransform);
    type.Field("CamPos2", &TugOfWarLevel::CamPos2);
    type.Field("TimeToChangeCamPos", &TugOfWarLevel::TimeToChangeCamPos, FieldRange::Seconds());
    type.Field("CamChangeDura", &TugOfWarLevel::CamChangeDura, FieldRange::Seconds());
    type.Field("Rope", &TugOfWarLevel::Rope);
    // The lower bound keeps the shake longer than zero, because OnGameStart repeats it without
    // end.
    type.Field("RopeShakeDura", &TugOfWarLevel::RopeShakeDura,
               FieldRange::Between(0.01, 86400, "a duration in seconds"));
    type.Field("RopeShakeStrength", &TugOfWarLevel::RopeShakeStrength, FieldRange::Size());
    type.Field("RopeShakeVibrato", &TugOfWarLevel::RopeShakeVibrato, FieldRange::Count());
    type.Field("RopeShakeRandom", &TugOfWarLevel::RopeShakeRandom, FieldRange::Between(0, 180));
    type.Field("PlayerTeam", &TugOfWarLevel::PlayerTeam);
    type.Field("EnemyTeam", &TugOfWarLevel::EnemyTeam);
    type.Field("PlayerTeamFailX", &TugOfWarLevel::PlayerTeamFailX);
    type.Field("EnemyTeamFailX", &TugOfWarLevel::EnemyTeamFailX);
    type.Field("PlayerFakeRope", &TugOfWarLevel::PlayerFakeRope);
    type.Field("EnemyFakeRope", &TugOfWarLevel::EnemyFakeRope);
    type.Field("Cutter", &TugOfWarLevel::Cutter);
    type.Field("RopeRotateDura", &TugOfWarLevel::RopeRotateDura, FieldRange::Seconds());
    type.Field("CutterEndPos", &TugOfWarLevel::CutterEndPos);
    type.Field("CutterMoveDura", &TugOfWarLevel::CutterMoveDura, FieldRange::Seconds());
    type.Field("RopeRotStrength", &TugOfWarLevel::RopeRotStrength, FieldRange::Between(0, 360));
    type.Field("RopeRotVibrato", &TugOfWarLevel::RopeRotVibrato, FieldRange::Count());
    type.Field("RopeRotRandomness", &TugOfWarLevel::RopeRotRandomness, FieldRange::Between(0, 180));
    type.Field("PlayerTeamSplashFx", &TugOfWarLevel::PlayerTeamSplashFx);
    type.Field("EnemyTeamSplashFx", &TugOfWarLevel::EnemyTeamSplashFx);
    type.Field("Flag", &TugOfWarLevel::Flag);
    type.Field("RopeBottomY", &TugOfWarLevel::RopeBottomY);
    type.Field("RopeMoveDownDura", &TugOfWarLevel::RopeMoveDownDura, FieldRange::Seconds());
    type.Field("CutterMoveCure", &TugOfWarLevel::CutterMoveCure);
    type.Field("PeopleWaterYOffset", &TugOfWarLevel::PeopleWaterYOffset);
    type.Operation("OnGameStart", &TugOfWarLevel::OnGameStart);
    // OnGameStart hands this name to Invoke as a string, so the two spellings have to stay the
    // same.
    type.Operation("ChangeCamPos", &TugOfWarLevel::ChangeCamPos);
    type.Operation("PlayerWin", &TugOfWarLevel::PlayerWin);
    type.Operation("EnemyWin", &TugOfWarLevel::EnemyWin);
    type.Operation("PlayConfettiFx", &TugOfWarLevel::PlayConfettiFx);
}

namespace {

// A missing team gives an empty list, so the loops over members need no check of their own.
std::vector<TugOfWarPeople*> TeamOf(engine::GameObject* team) {
    return team ? team->GetComponentsInChildren<TugOfWarPeople>(true) : std::vector<TugOfWarPeople*>{};
}

void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

// The start positions are taken before anything moves the teams: Update measures every
// displacement from them, so a later reading would shift the whole range of the pull.
void TugOfWarLevel::Awake() {
    Players = TeamOf(PlayerTeam);
    enemyList = TeamOf(EnemyTeam);
    if (PlayerTeam) m_playerTeamStartPos = PlayerTeam->GetTransform().Position();
    if (EnemyTeam) m_enemyTeamStartPos = EnemyTeam->GetTransform().Position();
    Show(PlayerFakeRope, false);
    Show(EnemyFakeRope, false);
}

void TugOfWarLevel::PlayConfettiFx() {
    if (ConfettiFx) ConfettiFx->Play();
}

// The overlay calls this once, on its first tap. The rope's resting position is saved before the
// shake begins, since Cut has to put the rope back there. The shake loops until Cut kills it.
void TugOfWarLevel::OnGameStart() {
    Invoke("ChangeCamPos", TimeToChangeCamPos);
    if (Rope) {
        engine::Transform& rope = Rope->GetTransform();
        m_ropePos = rope.Position();
        engine::Tweens::ShakePosition(rope, RopeShakeDura, RopeShakeStrength, RopeShakeVibrato,
                                      RopeShakeRandom, true)
            .SetLoops(-1);
    }
    for (TugOfWarPeople* p : Players) p->OnStartPlay();
    for (TugOfWarPeople* p : enemyList) p->OnStartPlay();
    m_start = true;
}

// The target is read once, when the move starts, and position and rotation run side by side for
// CamChangeDura. With the default delay of 8 s this comes before the earliest decision, as the
// score gains at most 1 a second and needs 10.
void TugOfWarLevel::ChangeCamPos() {
    if (!CameraTransform || !CamPos2) return;
    engine::Transform& cam = CameraTransform->GetTransform();
    const engine::Transform& to = CamPos2->GetTransform();
    engine::Tweens::Move(cam, to.Position(), CamChangeDura);
    engine::Tweens::Rotate(cam, to.Rotation(), CamChangeDura);
}

// The position is computed from the start and the score, not added up frame by frame, so ground is
// given back as the score returns towards 0. For example, at a score of -2.5 t is 0.25, and a
// player team that started at x = 4 with a fail x of 12 stands at 4 + 0.25 * 8 = 6.
void TugOfWarLevel::Update() {
    if (!m_start || m_end || !UI || !LevelContext::IsPlaying()) return;
    double score = UI->Score();
    // Only the team losing ground moves; the other stays where it was when the score crossed 0,
    // its start.
    bool enemyLoses = score >= 0;
    engine::GameObject* team = enemyLoses ? EnemyTeam : PlayerTeam;
    if (!team) return;
    // The flag rides with the team that is losing ground. Comparing parents first limits the
    // reparenting to frames in which that side has changed.
    if (Flag && Flag->GetTransform().Parent() != &team->GetTransform())
        Flag->GetTransform().SetParent(&team->GetTransform());
    const engine::Vector3& start = enemyLoses ? m_enemyTeamStartPos : m_playerTeamStartPos;
    float failX = enemyLoses ? EnemyTeamFailX : PlayerTeamFailX;
    // The cap keeps a score beyond WinScore from carrying the team past its fail x.
    float t = std::min(float(std::fabs(score)) / UITugOfWar::WinScore, 1.f);
    engine::Vector3 at = team->GetTransform().Position();
    at.x = start.x + t * (failX - start.x);
    team->GetTransform().SetPosition(at);
}

void TugOfWarLevel::PlayerWin() {
    Cut(true);
}

void TugOfWarLevel::EnemyWin() {
    Cut(false);
}

// The first call wins: m_end turns away later ones and also keeps Update from moving the teams
// while the tweens run.
void TugOfWarLevel::Cut(bool playerWon) {
    if (m_end) return;
    m_end = true;
    // When the overlay reports the decision, that call is the last step of its own Update, so
    // switching it off here cuts none of its work short.
    if (UI) UI->GetGameObject().SetActive(false);
    if (Rope) {
        // The endless shake has to be killed before the position is restored, or it would go on
        // moving the rope.
        engine::Tweens::Kill(Rope->GetTransform());
        Rope->GetTransform().SetPosition(m_ropePos);
        Rope->SetActive(false);
    }
    Show(PlayerFakeRope, true);
    Show(EnemyFakeRope, true);
    LevelContext::PlaySound("TugOfWar_Cut");
    LevelContext::Vibrate();

    std::vector<TugOfWarPeople*>& losers = playerWon ? enemyList : Players;
    std::vector<TugOfWarPeople*>& winners = playerWon ? Players : enemyList;
    engine::GameObject* loserHalf = playerWon ? EnemyFakeRope : PlayerFakeRope;
    engine::GameObject* winnerHalf = playerWon ? PlayerFakeRope : EnemyFakeRope;
    if (!loserHalf || !winnerHalf) {
        // Nothing to cut: the result stands at once.
        playerWon ? LevelContext::GameSuccess() : LevelContext::GameFail();
        return;
    }
    // The losers become children of their half so that they tip over with it. LetGo ends their
    // sway, which would otherwise write the same local x that the slide below animates.
    for (TugOfWarPeople* p : losers) {
        p->GetTransform().SetParent(&loserHalf->GetTransform());
        p->LetGo();
    }
    // The flag goes to the winners' half because OnCutEnd hides the losers' half, and everything
    // still attached to it disappears too.
    if (Flag) Flag->GetTransform().SetParent(&winnerHalf->GetTransform());
    for (TugOfWarPeople* p : winners) p->Idle();

    // The enemy's half points away from the gap along +x and tips down by turning -90 degrees about
    // z; the player's, along -x, by +90. The members slide the other way along their half.
    float tipZ = playerWon ? -90.f : 90.f;
    // With the default offset of 3, a loser at local x 2 slides to -1 when the player wins and to
    // 5 when the enemy wins.
    float slideX = playerWon ? -PeopleWaterYOffset : PeopleWaterYOffset;
    engine::Transform& half = loserHalf->GetTransform();
    // Two steps follow each other: the tip with the members' slides, then the shake with the
    // blade. The shake waits for the tip because both turn the same half. With the defaults
    // OnCutEnd comes after 0.3 + 0.5 = 0.8 s.
    engine::Sequence cut = engine::Tweens::NewSequence(&GetGameObject());
    cut.Append(engine::Tweens::Rotate(half, engine::Vector3(0, 0, tipZ), RopeRotateDura));
    // The slide's target is read after the reparenting above, so it is measured in the half's own
    // space and not in the team's.
    for (TugOfWarPeople* p : losers)
        cut.Join(engine::Tweens::LocalMoveX(p->GetTransform(), p->GetTransform().LocalPosition().x + slideX,
                                            RopeRotateDura));
    cut.Append(engine::Tweens::ShakeRotation(half, CutterMoveDura, RopeRotStrength, RopeRotVibrato,
                                             RopeRotRandomness, true));
    if (Cutter) {
        engine::Tween blade = engine::Tweens::MoveY(Cutter->GetTransform(), CutterEndPos, CutterMoveDura);
        // With no curve set, the blade keeps the tween's default easing.
        if (!CutterMoveCure.Empty()) blade.SetEase(CutterMoveCure);
        cut.Join(blade);
    }
    cut.OnComplete([this, playerWon] { OnCutEnd(playerWon); });
}

// Runs when the cut sequence completes. The losers have to be off their half before it is hidden,
// and the result waits for the second sequence.
void TugOfWarLevel::OnCutEnd(bool playerWon) {
    std::vector<TugOfWarPeople*>& losers = playerWon ? enemyList : Players;
    std::vector<TugOfWarPeople*>& winners = playerWon ? Players : enemyList;
    engine::GameObject* loserHalf = playerWon ? EnemyFakeRope : PlayerFakeRope;
    engine::GameObject* winnerHalf = playerWon ? PlayerFakeRope : EnemyFakeRope;
    engine::ParticleSystem* splash = playerWon ? EnemyTeamSplashFx : PlayerTeamSplashFx;

    // The losers let go of their half and drop into the water as ragdolls, tumbling away from the
    // wall of the gap; they are hidden when the level reports, long under water by then.
    engine::RandomGenerator& random = LevelContext::Random();
    float away = playerWon ? -1.f : 1.f;
    for (TugOfWarPeople* p : losers) {
        p->IngnoreAllColliderWithRagdoll();
        // Moving the losers under the level keeps them active and visible when their half is
        // switched off below.
        p->GetTransform().SetParent(&GetTransform());
        p->Fall(engine::Vector3(away * random.Range(0.5f, 1.5f), random.Range(-1.f, 0.5f),
                                random.Range(-0.8f, 0.8f)));
    }
    for (TugOfWarPeople* p : winners) p->FallDown();
    Show(loserHalf, false);
    if (splash) splash->Play();
    LevelContext::PlaySound("TugOfWar_Splash");
    LevelContext::Vibrate();

    // The outcome is captured by value because this runs long after OnCutEnd has returned.
    auto report = [this, playerWon] {
        for (TugOfWarPeople* p : playerWon ? enemyList : Players) p->GetGameObject().SetActive(false);
        if (playerWon)
            LevelContext::GameSuccess();
        else
            LevelContext::GameFail();
    };
    // With the defaults the winners' half takes 0.3 s to land and the report follows 1.5 s later,
    // 1.8 s after the splash. Without that half only the 1.5 s wait remains.
    engine::Sequence land = engine::Tweens::NewSequence(&GetGameObject());
    if (winnerHalf)
        land.Append(engine::Tweens::MoveY(winnerHalf->GetTransform(), RopeBottomY, RopeMoveDownDura));
    land.AppendInterval(1.5f).AppendCallback(report);
}
