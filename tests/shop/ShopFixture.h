#pragma once
// A headless engine over a scratch copy of the game's content, with a fresh in-memory preference
// store and fresh services, for the shop's catalogues and screens. Tests overwrite catalogue files
// in the copy; NextLaunch() starts a new engine over the same store, as the next run of the app.

#include <filesystem>
#include <string>

#include "EngineFixture.h"
#include "engine/prefs/Prefs.h"
#include "foundation/Game.h"
#include "shop/SkinManager.h"

class ShopFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        std::filesystem::copy(
            GAMENIGHT_CONTENT_DIR, ContentDir(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        engine::Prefs::OpenInMemory();
        GGame::Game::ResetForTests();
        SkinManager::ResetForTests();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        SkinManager::ResetForTests();
        GGame::Game::ResetForTests();
        engine::Prefs::Close();
    }
    void NextLaunch() {
        engine.reset();
        GGame::Game::ResetForTests();
        SkinManager::ResetForTests();
        engine = std::make_unique<engine::Engine>(ContentDir().string());
    }
    static std::string Stored(const std::string& key) { return engine::Prefs::Get().GetString(key, ""); }
    static void Store(const std::string& key, const std::string& text) {
        engine::Prefs::Get().SetString(key, text);
    }
    engine::GameObject* Spawn(const std::string& path) {
        engine::GameObject* proto = engine->GetContent().LoadTemplate(path);
        return proto ? engine->Instantiate(*proto) : nullptr;
    }
};
