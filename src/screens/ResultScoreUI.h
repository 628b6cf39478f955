#pragma once
// The score block of a result screen: the level's score, and either the best score or a new-record
// badge.

#include "engine/core/Component.h"

namespace engine {
class Text;
}

class ResultScoreUI : public engine::Component {
  public:
    engine::Text* ScoreText = nullptr;
    engine::GameObject* NewRecord = nullptr;
    engine::Text* BestScoreText = nullptr;

    void Refresh();
};
