/*
 * Copies the score, the saved best score and the new-record flag into the result widgets when
 * Refresh is called. Nothing here updates by itself, so Refresh has to run after those values are
 * settled.
 */
#include "screens/ResultScoreUI.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "foundation/Game.h"
#include "foundation/User.h"
#include "gameflow/GamePlay.h"

void ResultScoreUI::Refresh() {
    GamePlay* game = GamePlay::Instance;
    if (ScoreText) ScoreText->SetText(std::to_string(game ? game->Score() : 0));
    if (BestScoreText)
        BestScoreText->SetText("Best score: " + std::to_string(GGame::Game::User().BestScore.Value()));
    // The badge and the best-score text exclude each other. Without a GamePlay instance the score
    // reads 0 and the best score stays visible.
    bool record = game && game->IsNewRecord;
    if (BestScoreText) BestScoreText->GetGameObject().SetActive(!record);
    if (NewRecord) NewRecord->SetActive(record);
}

ENGINE_REGISTER_TYPE(ResultScoreUI, void, "ResultScoreUI") {
    type.Field("ScoreText", &ResultScoreUI::ScoreText);
    type.Field("NewRecord", &ResultScoreUI::NewRecord);
    type.Field("BestScoreText", &ResultScoreUI::BestScoreText);
    type.Operation("Refresh", &ResultScoreUI::Refresh);
}
