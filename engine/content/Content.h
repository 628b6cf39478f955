#pragma once
// Loads content by resource path ("Level/RedLight/Level_1" is content/Level/RedLight/Level_1.json):
// object templates, data assets and scenes, each built once and shared (a template until it is
// released, see ReleaseTemplatesUnder). A missing file is not an error (the result is empty); a
// broken file throws ContentError naming the file, the position and the field, and leaves nothing
// half-built behind.
//
// A template is a JSON tree of objects:
//   {"name": "Runner", "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//    "active": true, "tag": "Player", "layer": 8,
//    "components": [{"type": "Renderer", "Shape": "Capsule", "Color": "#e04040"}],
//    "children": [ ...objects... ]}
// A child may be an instance of another template, with overrides:
//   {"template": "Level/RedLight/Runner", "name": "Runner3", "position": [2, 0, 0],
//    "set": [{"path": "Body", "type": "Renderer", "Color": "#40e040"}]}
// An override without a "type" sets the object's own fields at the path and may append children:
//    "set": [{"path": "Finish", "position": [-90.6, 1.5, 0]}, {"path": "AI", "children": [...]}]
// The root itself may be an instance, so that a difficulty is a template over another.
// A data asset is {"type": "<registered DataAsset class>", ...fields}; a scene is {"objects": [...]}.

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/ContentError.h"

namespace engine {

class Engine;
class GameObject;
class DataAsset;

class Content {
public:
    Content(Engine& engine, std::string dir);
    ~Content();

    const std::string& Dir() const { return m_dir; }
    // The file a resource path names, or "" for a path that would leave the content folder.
    std::string FileFor(const std::string& path, const char* extension = ".json") const;
    bool Exists(const std::string& path, const char* extension = ".json") const;

    GameObject* LoadTemplate(const std::string& path);
    // Forgets the templates under a folder ("Level/RedLight/") that nobody will copy again (a level
    // left behind), so that a long session does not keep every level it ever played: their objects
    // go at the end of the frame, as destroyed objects do, and a later load builds them anew. Copies
    // made from them are not touched; pointers LoadTemplate gave for them must not be used after
    // this frame.
    void ReleaseTemplatesUnder(const std::string& folder);
    DataAsset* LoadAsset(const std::string& path);
    template <typename T>
    T* Load(const std::string& path) { return dynamic_cast<T*>(LoadAsset(path)); }
    // The scene's roots as children of one holder object; throws when there is no such scene.
    GameObject* LoadScenePrototype(const std::string& name);

    // A copy of original's tree that is not yet live (no Awake ran); Engine::Instantiate uses it.
    GameObject* CloneTree(const GameObject& original);

    // For systems with formats of their own: the parsed file, or nothing when there is none.
    std::optional<nlohmann::json> LoadJson(const std::string& path);
    // Throws a ContentError located at the JSON path inside the resource's file.
    [[noreturn]] void Fail(const std::string& path, const std::vector<std::string>& jsonPath,
                           const std::string& message) const;

    // Every registered template and data asset found under a folder (for content checks).
    std::vector<std::string> ListResources(const std::string& folder) const;

private:
    friend class TemplateBuilder;
    bool ReadText(const std::string& path, std::string& text) const;
    nlohmann::json Parse(const std::string& path, const std::string& text) const;
    void LoadLayerNames();

    Engine& m_engine;
    std::string m_dir;
    std::unordered_map<std::string, GameObject*> m_templates;
    std::unordered_map<std::string, std::unique_ptr<DataAsset>> m_assets;
    std::unordered_map<std::string, GameObject*> m_scenes;
    std::unordered_set<std::string> m_loading;  // to catch templates that include themselves
};

}  // namespace engine
