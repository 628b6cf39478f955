/*
 * Drives a play around the current row, m_row. Awake prepares the tiles and schedules
 * ShowFirstLine, and ShowNextLine brings in the row and opens input. A button's MoveTo closes
 * input and sends the character off, then OnHopEnd judges the landing: a safe tile advances m_row
 * and returns to ShowNextLine, or after the last row goes on to OnMoveToEnd and the win. A wrong
 * tile or OnTimeOut sets m_fail, which blocks further hops, and schedules Fail.
 */
#include "minigames/arcade/hopscotch/HopScotchLevel.h"

#include <algorithm>
#include <array>

#include "engine/core/FieldRange.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "gameflow/LevelContext.h"
#include "minigames/arcade/hopscotch/HopScotchButton.h"
#include "minigames/arcade/hopscotch/HopScotchPeople.h"
#include "minigames/arcade/hopscotch/HopScotchTile.h"
#include "minigames/arcade/hopscotch/Timer.h"

ENGINE_REGISTER_TYPE(HopScotchLevel, Level, "HopScotchLevel") {
    type.Field("Tiles", &HopScotchLevel::Tiles);
    type.Field("Timer", &HopScotchLevel::Timer);
    type.Field("ButtonsManager", &HopScotchLevel::ButtonsManager);
    type.Field("EndPoint", &HopScotchLevel::EndPoint);
    type.Field("People", &HopScotchLevel::People);
    type.Field("TileShowDura", &HopScotchLevel::TileShowDura, engine::FieldRange::Seconds());
    type.Field("TileShowInterval", &HopScotchLevel::TileShowInterval, engine::FieldRange::Seconds());
    type.Field("Camera", &HopScotchLevel::Camera);
    type.Field("CameraOffsetZ", &HopScotchLevel::CameraOffsetZ, engine::FieldRange::Between(-100, 100));
    type.Field("ConfettiFx", &HopScotchLevel::ConfettiFx);
    type.Field("ShuffleShapes", &HopScotchLevel::ShuffleShapes);
    type.Operation("ShowFirstLine", &HopScotchLevel::ShowFirstLine);
    type.Operation("ShowNextLine", &HopScotchLevel::ShowNextLine);
    type.Operation("OnMoveToEnd", &HopScotchLevel::OnMoveToEnd);
    type.Operation("OnTimeOut", &HopScotchLevel::OnTimeOut);
    type.Operation("Succ", &HopScotchLevel::Succ);
    type.Operation("Fail", &HopScotchLevel::Fail);
}

void HopScotchLevel::Awake() {
    // A template may leave a gap in the list; nothing below has to look for it again.
    Tiles.erase(std::remove(Tiles.begin(), Tiles.end(), nullptr), Tiles.end());
    m_lastRow = 0;
    for (HopScotchTile* tile : Tiles) m_lastRow = std::max(m_lastRow, tile->Row);
    // Needs m_lastRow and a list without gaps, and comes before the count below so that the rows
    // are checked as they will be played.
    if (ShuffleShapes) DrawShapes();
    for (int row = 0; row <= m_lastRow; ++row) {
        int safe = 0;
        for (HopScotchTile* tile : Tiles) safe += tile->Row == row && tile->IsGreen ? 1 : 0;
        // Without a safe tile a row cannot be passed; with several, ShowNextLine keeps the shape
        // of the last one it meets.
        if (safe != 1) engine::Log::Warn("hopscotch: row {} has {} safe tiles, not one", row, safe);
    }

    if (Timer) Timer->SetIdle();
    for (size_t i = 0; i < Tiles.size(); ++i) Tiles[i]->PlayStartAnim(int(i));
    Invoke("ShowFirstLine", FirstLineDelay);
    // The z distance at load, before any hop, is what LateUpdate keeps between camera and
    // character.
    if (Camera && People)
        m_cameraOffZ = Camera->GetTransform().Position().z - People->GetTransform().Position().z;
    Buttons = GetGameObject().GetComponentsInChildren<HopScotchButton>(true);
}

// Deals each row's shapes and picks its safe tile, using the level's random generator. A row with
// no safe tile is left as authored, since there is no safe look to hand over.
void HopScotchLevel::DrawShapes() {
    static const std::array<std::string, 3> Shapes{"Square", "Sphere", "Triangle"};
    engine::RandomGenerator& random = LevelContext::Random();
    std::vector<HopScotchTile*> row;
    for (int r = 0; r <= m_lastRow; ++r) {
        row.clear();
        for (HopScotchTile* tile : Tiles)
            if (tile->Row == r) row.push_back(tile);
        auto green = std::find_if(row.begin(), row.end(), [](HopScotchTile* t) { return t->IsGreen; });
        if (green == row.end()) continue;
        if (row.size() > Shapes.size())
            engine::Log::Warn("hopscotch: row {} has {} tiles; some share a shape", r, row.size());
        std::array<int, 3> order{0, 1, 2};
        // A Fisher-Yates shuffle, which makes all six orders equally likely; Range leaves out its
        // upper end. Draws of 0 and then 1 turn {0, 1, 2} into {2, 1, 0}: Triangle, Sphere,
        // Square.
        for (int i = 2; i > 0; --i) std::swap(order[size_t(i)], order[size_t(random.Range(0, i + 1))]);
        // The modulo keeps the index in range in a row of more than three tiles: the fourth
        // repeats the first one's shape.
        for (size_t i = 0; i < row.size(); ++i) row[i]->SetShape(Shapes[size_t(order[i % order.size()])]);

        // The safe tile moves: it takes the safe look and the plain one goes where it was.
        HopScotchTile* safe = row[size_t(random.Range(0, int(row.size())))];
        std::swap(safe->PlaneIdleMat, (*green)->PlaneIdleMat);
        // The intro shows the path as it will be played.
        for (HopScotchTile* tile : {safe, *green})
            if (tile->Plane) tile->Plane->Color = tile->PlaneIdleMat;
        (*green)->IsGreen = false;
        // Must follow the clearing of the old tile: when the draw picks the tile that was already
        // safe, both are the same object and it has to end up true.
        safe->IsGreen = true;
        // The marker is looked up again because ShowNextLine takes CurrentShape from its object
        // name. An old marker would name the shape the tile had before the deal.
        safe->GreenShape = nullptr;
        for (engine::Renderer* marker : {safe->Square, safe->Sphere, safe->Triangle})
            if (marker && marker->GetGameObject().GetName() == safe->GetShape()) safe->GreenShape = marker;
    }
}

void HopScotchLevel::PlayConfettiFx() {
    if (ConfettiFx) ConfettiFx->Play();
}

// Ends the intro by hiding every tile, then brings in the first row. No countdown starts here: the
// first StartTimer comes with the first safe landing.
void HopScotchLevel::ShowFirstLine() {
    for (HopScotchTile* tile : Tiles) tile->GetGameObject().SetActive(false);
    ShowNextLine();
    LevelContext::PlayStarted();
}

void HopScotchLevel::ShowNextLine() {
    for (HopScotchTile* tile : Tiles) {
        if (tile->Row != m_row) continue;
        // Columns come in one after another: at the default interval of 0.1, column 2 is given 0.2
        // seconds.
        tile->Show(TileShowDura, TileShowInterval * float(tile->Col));
        if (!tile->IsGreen) continue;
        CurrentShape = tile->GreenShape ? tile->GreenShape->GetGameObject().GetName() : std::string();
        // Group B sees the matching button lit.
        if (LevelContext::ABTestA()) continue;
        for (HopScotchButton* button : Buttons)
            if (button && button->Shape == CurrentShape) button->m_green = true;
    }
    m_canInput = true;
}

// Starts a hop within the current row. Where two tiles of the row share a shape, the first in
// Tiles is taken.
void HopScotchLevel::MoveTo(const std::string& shape) {
    if (m_fail || !m_canInput || !People) return;
    auto found = std::find_if(Tiles.begin(), Tiles.end(), [&](HopScotchTile* tile) {
        return tile->Row == m_row && tile->GetShape() == shape;
    });
    // No tile of that shape in the row: the press is wasted and the countdown runs on.
    if (found == Tiles.end()) return;
    // Set before the hop starts, because OnHopEnd judges this tile. It stays set after landing, so
    // OnTimeOut can break the tile under the character.
    m_currTile = *found;
    People->MoveTo(m_currTile->GetTransform().Position(), [this] { OnHopEnd(); }, false);
    if (Timer) Timer->HideNum();
    m_canInput = false;
    m_isMoved = true;
}

// Called when the hop is over. A wrong landing leaves input closed and delays Fail by FailDelay,
// so the fall and the breaking tile play first.
void HopScotchLevel::OnHopEnd() {
    if (!LevelContext::IsPlaying() || !m_currTile) return;
    if (!m_currTile->IsGreen) {
        m_fail = true;
        if (People) People->Fall();
        m_currTile->Break();
        LevelContext::PlaySound("Glass_Break");
        Invoke("Fail", FailDelay);
        return;
    }
    LevelContext::PlaySound("Footstep");
    // Rows count from 0, so with ten rows the last is 9 and landing there leads to the end point
    // instead of a new row.
    if (m_row >= m_lastRow) {
        OnMoveToEnd();
        return;
    }
    m_row += 1;
    ShowNextLine();
    if (Timer) Timer->StartTimer();
    m_canInput = true;
}

// Without a character or an end point there is no last hop to wait for, so the level is won at
// once.
void HopScotchLevel::OnMoveToEnd() {
    if (!People || !EndPoint) {
        Succ();
        return;
    }
    People->MoveTo(EndPoint->GetTransform().Position(), [this] { Succ(); }, true);
}

void HopScotchLevel::OnTimeOut() {
    // The m_fail test keeps a countdown that ends after a wrong landing from scheduling Fail a
    // second time.
    if (m_fail || !LevelContext::IsPlaying()) return;
    m_fail = true;
    m_canInput = false;
    if (People) People->Fall();
    if (m_currTile) m_currTile->Break();
    LevelContext::PlaySound("Glass_Break");
    Invoke("Fail", FailDelay);
}

// Hides the buttons before the result is reported, as Fail does too.
void HopScotchLevel::Succ() {
    if (ButtonsManager) ButtonsManager->SetActive(false);
    LevelContext::GameSuccess();
}

void HopScotchLevel::Fail() {
    if (ButtonsManager) ButtonsManager->SetActive(false);
    LevelContext::GameFail();
}

// The camera rests until the first hop has been asked for.
void HopScotchLevel::LateUpdate() {
    if (!LevelContext::IsPlaying() || !m_isMoved || !Camera || !People) return;
    engine::Transform& cam = Camera->GetTransform();
    engine::Vector3 at = cam.Position();
    // With the character at 0 and the camera at -6 on load, the offset is -6; once the character
    // stands at 4, the target is 4 - 6 + 0.5 = -1.5.
    float target = People->GetTransform().Position().z + m_cameraOffZ + CameraOffsetZ;
    // The camera never moves back.
    if (target < at.z) return;
    // m_cameraVelZ carries the speed from one frame to the next; SmoothDamp needs it kept between
    // calls to move evenly.
    at.z = engine::Mathf::SmoothDamp(at.z, target, m_cameraVelZ, CameraSmoothTime, CameraMaxSpeed,
                                     engine::Time::DeltaTime());
    cam.SetPosition(at);
}
