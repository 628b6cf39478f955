#pragma once
// One entry of the skin catalogue (SkinManager): the skin's id, its preview template under "cars/"
// and its icon under "CarSkinIcon/", and whether the player has unlocked it.

#include <string>

namespace engine {
class Content;
class GameObject;
}  // namespace engine

class CarSkinInfo {
  public:
    int SkinId = 0;
    std::string Prefab;
    std::string Path;
    std::string Icon;
    bool Invaild = false;
    bool IsUnlock = false;

    void Init() {}
    // The icon's sprite name, "CarSkinIcon/" + Icon; a sprite missing from the atlas draws nothing
    // special and is not reported.
    std::string GetIconprite() const;
    // The preview template, "cars/" + Prefab; none when it is missing.
    engine::GameObject* GetPrefab(engine::Content& content) const;
};
