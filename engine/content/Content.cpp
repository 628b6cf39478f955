/*
 * Turns JSON files under one directory into prototype objects, data assets and scene prototypes,
 * and caches each by its path. A load reads and parses the file, then a TemplateBuilder walks the
 * JSON, creating objects and reading fields through the type registry; included templates are
 * loaded the same way and cloned into the tree. References to objects by path wait until the whole
 * tree stands. Errors in a field are thrown as FieldError while the builder tracks the key path,
 * and Content::Fail turns both into a ContentError with file, line and column. CloneTree copies a
 * finished tree and redirects references between its objects to the copies.
 */
#include "engine/content/Content.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/content/JsonLocator.h"
#include "engine/content/JsonText.h"
#include "engine/core/Component.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

namespace fs = std::filesystem;
using json = nlohmann::json;

// Deeper trees than these are broken content, and building them would only exhaust the stack.
constexpr int kMaxObjectDepth = 64;
// Counts files including one another, where the limit above counts nested objects; each included
// file starts its own object depth at 1.
constexpr size_t kMaxTemplateDepth = 64;

// Builds one template file into prototype objects, resolving in-template references at the end.
class TemplateBuilder final : public FieldReader {
public:
    TemplateBuilder(Content& content, std::string path) : m_content(content), m_path(std::move(path)) {}

    // Builds the tree, then resolves references. A failure at either stage destroys what was
    // built: root is set once BuildNode has returned, and before that m_partial holds the
    // unfinished tree. Field errors gain their position here, while other exceptions, such as a
    // ContentError from an included template, pass on unchanged after the cleanup.
    GameObject* BuildRoot(const json& node) {
        GameObject* root = nullptr;
        try {
            root = BuildNode(node, nullptr);
            m_root = root;
            ResolveDeferred();
            return root;
        } catch (const FieldError& e) {
            if (root) m_content.m_engine.DestroyImmediate(root);
            else if (m_partial) m_content.m_engine.DestroyImmediate(m_partial);
            m_content.Fail(m_path, m_where, e.what());
        } catch (...) {
            if (root) m_content.m_engine.DestroyImmediate(root);
            else if (m_partial) m_content.m_engine.DestroyImmediate(m_partial);
            throw;
        }
    }

    // FieldReader
    void DeferObjectPath(const std::string& path, std::function<void(GameObject*)> assign) override {
        // The key path is copied because m_where will have moved on by the time the reference is
        // resolved, and an error must still point at this field.
        m_deferred.push_back({path, std::move(assign), m_where});
    }
    GameObject* LoadTemplate(const std::string& path) override { return m_content.LoadTemplate(path); }
    DataAsset* LoadAsset(const std::string& path) override { return m_content.LoadAsset(path); }
    // Push and Pop are not paired by a guard on purpose: when something throws, the Pop is skipped
    // and m_where still names the failing field when BuildRoot reads it.
    void Push(const std::string& key) override { m_where.push_back(key); }
    void Pop() override { m_where.pop_back(); }

private:
    struct Deferred {
        std::string path;
        std::function<void(GameObject*)> assign;
        std::vector<std::string> where;
    };

    void Fail(const std::string& message) { throw FieldError(message); }

    // Creates one object with its subtree. The order matters: own fields first, then components,
    // then overrides, then children. Overrides therefore reach objects that came with the included
    // template and components added here, but not the children listed beside them in the same
    // node.
    GameObject* BuildNode(const json& node, GameObject* parent, int depth = 1) {
        if (!node.is_object()) Fail("expected an object, got " + JsonTypeName(node));
        if (depth > kMaxObjectDepth)
            Fail("objects nested more than " + std::to_string(kMaxObjectDepth) + " levels deep");
        GameObject* go = nullptr;
        if (node.contains("template")) {
            Push("template");
            const json& t = node["template"];
            if (!t.is_string()) FieldTypeError("a template path", t);
            // The loaded prototype is cached and shared by all users of that path, so it is cloned
            // before anything is changed on it. Null means there is no such file, which is an
            // error here.
            GameObject* proto = m_content.LoadTemplate(t.get<std::string>());
            if (!proto) Fail("no template at \"" + t.get<std::string>() + "\"");
            Pop();
            go = m_content.CloneTree(*proto);
        } else {
            go = m_content.m_engine.CreatePrototypeObject("GameObject");
        }
        // Linking to the parent before reading any field keeps the object reachable from the root,
        // so cleanup after a later error can find it.
        if (parent) {
            go->GetTransform().m_parent = &parent->GetTransform();
            parent->GetTransform().m_children.push_back(&go->GetTransform());
        } else {
            // Only the root has no parent, so this is set once per build and lets BuildRoot
            // destroy a tree whose BuildNode never returned.
            m_partial = go;
        }

        ReadObjectFields(*go, node);

        ForEachEntry(node, "components", "an array of components",
                     [&](const json& c) { AddComponent(*go, c); });
        ForEachEntry(node, "set", "an array of overrides", [&](const json& o) { ApplyOverride(*go, o); });
        ForEachEntry(node, "children", "an array of objects", [&](const json& c) { BuildNode(c, go, depth + 1); });
        return go;
    }

    // The object's own fields: name, transform, active state, tag, layer. The keys that hold
    // components, overrides, children or the template are read by the caller.
    void ReadObjectFields(GameObject& object, const json& node, bool isOverride = false) {
        GameObject* go = &object;
        Transform& tr = go->GetTransform();
        // nlohmann::json keeps its keys sorted, so fields are applied in alphabetical order, not
        // in the order of the file.
        for (auto it = node.begin(); it != node.end(); ++it) {
            const std::string& key = it.key();
            const json& v = it.value();
            Push(key);
            if (key == "template" || key == "children" || key == "components" || key == "set" ||
                (isOverride && key == "path")) {
                // handled by the caller
            } else if (key == "name") {
                std::string s;
                FieldCodec<std::string>::Read(v, s, *this);
                go->SetName(s);
            } else if (key == "position") {
                Vector3 p;
                FieldCodec<Vector3>::Read(v, p, *this);
                tr.m_localPosition = p;
            } else if (key == "rotation") {
                Quaternion q;
                FieldCodec<Quaternion>::Read(v, q, *this);
                tr.m_localRotation = q;
            } else if (key == "scale") {
                Vector3 s;
                // One number scales all axes alike: 2 means the same as 2 on x, y and z.
                if (v.is_number()) {
                    float uniform = 1;
                    FieldCodec<float>::Read(v, uniform, *this);
                    s = Vector3(uniform);
                } else
                    FieldCodec<Vector3>::Read(v, s, *this);
                tr.m_localScale = s;
            } else if (key == "active") {
                bool a;
                FieldCodec<bool>::Read(v, a, *this);
                go->m_activeSelf = a;
            } else if (key == "tag") {
                std::string s;
                FieldCodec<std::string>::Read(v, s, *this);
                go->SetTag(s);
            } else if (key == "layer") {
                // An integer too large for int is turned into -1, so it meets the same range error
                // as 32 or a name that gives no layer. A number written as 3.0 is not an integer
                // to the parser and is refused as a wrong type.
                int layer = -1;
                if (v.is_number_integer())
                    layer = JsonNumberFits<int>(v) ? v.get<int>() : -1;
                else if (v.is_string()) layer = Layers::NameToLayer(v.get<std::string>());
                else FieldTypeError("a layer number or name", v);
                if (layer < 0 || layer > 31)
                    Fail("no layer " + v.dump() + " (a layer is a number from 0 to 31 or a layer name)");
                go->SetLayer(layer);
            } else {
                // Unknown keys are errors, so a misspelt field is reported instead of being
                // ignored.
                Fail("objects have no field \"" + key + "\"");
            }
            Pop();
        }
        // The local values were written straight to the fields, so the transform has to be marked
        // by hand. The flag is lowered first so that MarkDirty starts from an unset one, whatever
        // state the object came in.
        tr.m_dirty = false;
        tr.MarkDirty();
    }

    // Finds the registered type a node names. Types without createComponent, such as data assets,
    // are refused. The Push before a failure has no Pop, so that the error points at the "type"
    // key.
    const TypeInfo& ComponentType(const json& node) {
        if (!node.is_object()) FieldTypeError("a component object", node);
        if (!node.contains("type") || !node["type"].is_string()) {
            Push("type");
            Fail("a component needs a \"type\"");
        }
        std::string name = node["type"].get<std::string>();
        const TypeInfo* info = TypeRegistry::Get().Find(name);
        if (!info || !info->createComponent) {
            Push("type");
            Fail("no component type named \"" + name + "\"");
        }
        return *info;
    }

    void ReadComponentFields(const TypeInfo& info, Component& c, const json& node) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            // Both keys address the component rather than set it: new components carry a type, and
            // overrides may carry a path too. The function serves both.
            if (it.key() == "type" || it.key() == "path") continue;
            Push(it.key());
            if (it.key() == "enabled") {
                bool e;
                FieldCodec<bool>::Read(it.value(), e, *this);
                c.m_enabled = e;
            } else {
                // The field is looked up in the TypeInfo passed in, so the caller must pass one
                // that fits the component.
                const FieldInfo* f = info.FindField(it.key());
                if (!f) Fail("\"" + info.name + "\" has no field \"" + it.key() + "\"");
                f->read(static_cast<Object*>(&c), it.value(), *this);
            }
            Pop();
        }
    }

    void AddComponent(GameObject& go, const json& node) {
        const TypeInfo& info = ComponentType(node);
        auto c = info.createComponent();
        Component& ref = *c;
        ref.m_gameObject = &go;
        // The object owns the component before its fields are read, so an error in a field leaves
        // it to be destroyed with the tree. The reference stays valid because the move hands over
        // the pointer, not the component.
        go.m_components.push_back(std::move(c));
        ReadComponentFields(info, ref, node);
    }

    // {"path": P, "type": T, fields...} sets fields of the T component of the object at P (the
    // instance's root without a path); {"path": P, "position": …, "children": […]} without a type
    // sets the object's own fields and appends children to it.
    void ApplyOverride(GameObject& root, const json& node) {
        if (!node.is_object()) FieldTypeError("an override object", node);
        GameObject* target = &root;
        if (node.contains("path")) {
            Push("path");
            if (!node["path"].is_string()) FieldTypeError("a path", node["path"]);
            Transform* t = root.GetTransform().Find(node["path"].get<std::string>());
            if (!t) Fail("no object at \"" + node["path"].get<std::string>() + "\"");
            target = &t->GetGameObject();
            Pop();
        }
        if (!node.contains("type")) {
            ApplyObjectOverride(*target, node);
            return;
        }
        const TypeInfo& info = ComponentType(node);
        // Takes the first component whose type is the named one or derives from it, found by
        // walking up the base types. Later matches on the same object are left alone.
        for (auto& c : target->m_components) {
            const TypeInfo* ct = TypeRegistry::Get().FindFor(*c);
            for (; ct; ct = ct->Base())
                if (ct == &info) break;
            if (ct) {
                // The component's own type is used, not the named one, so an override that names a
                // base type can still set fields of the derived type.
                ReadComponentFields(*TypeRegistry::Get().FindFor(*c), *c, node);
                return;
            }
        }
        Fail("the object has no \"" + info.name + "\" component to override");
    }

    void ApplyObjectOverride(GameObject& target, const json& node) {
        // ReadObjectFields skips these keys, expecting its caller to handle them; without this
        // check they would be dropped silently.
        for (const char* key : {"template", "components", "set"})
            if (node.contains(key)) {
                Push(key);
                Fail(std::string("an override without a \"type\" sets no \"") + key + "\"");
            }
        ReadObjectFields(target, node, true);
        ForEachEntry(node, "children", "an array of objects", [&](const json& c) { BuildNode(c, &target); });
    }

    // Calls each(entry) for every entry of the array node[key], keeping the field path for errors.
    template <typename Each>
    void ForEachEntry(const json& node, const char* key, const char* what, Each each) {
        if (!node.contains(key)) return;
        Push(key);
        const json& list = node[key];
        if (!list.is_array()) FieldTypeError(what, list);
        for (size_t i = 0; i < list.size(); ++i) {
            Push(std::to_string(i));
            each(list[i]);
            Pop();
        }
        Pop();
    }

    // Runs after the whole tree is built, since a reference may name an object that appears later
    // in the file. Paths start at the root of this template, also for references read inside a
    // nested object; an empty path or "." is the root itself.
    void ResolveDeferred() {
        for (auto& d : m_deferred) {
            m_where = d.where;
            Transform* t = d.path.empty() || d.path == "." ? &m_root->GetTransform() : m_root->GetTransform().Find(d.path);
            if (!t) Fail("no object at \"" + d.path + "\" in this template");
            d.assign(&t->GetGameObject());
        }
    }

    Content& m_content;
    std::string m_path;
    // Keys and indices from the document's top down to the value being read.
    std::vector<std::string> m_where;
    std::vector<Deferred> m_deferred;
    GameObject* m_root = nullptr;
    GameObject* m_partial = nullptr;
};

// ---------------------------------------------------------------------------------------------

Content::Content(Engine& engine, std::string dir) : m_engine(engine), m_dir(std::move(dir)) { LoadLayerNames(); }

Content::~Content() = default;

// Maps a content path to a file below the content directory: "UI/Menu" with ".json" becomes
// UI/Menu.json in it. Empty paths, a leading slash and any path containing ".." give an empty
// string, which callers must treat as no file.
std::string Content::FileFor(const std::string& path, const char* extension) const {
    if (path.empty() || path.find("..") != std::string::npos || path[0] == '/') return {};
    return (fs::path(m_dir) / (path + extension)).string();
}

bool Content::Exists(const std::string& path, const char* extension) const {
    std::string file = FileFor(path, extension);
    std::error_code ec;
    // The error_code overload makes a failed file query answer false instead of throwing.
    return !file.empty() && fs::is_regular_file(file, ec);
}

bool Content::ReadText(const std::string& path, std::string& text) const {
    std::string file = FileFor(path);
    if (file.empty()) return false;
    // Binary mode keeps the bytes as they are on disk, so error offsets into the text match the
    // file. The text argument is left untouched when the file cannot be opened.
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    text = ss.str();
    return true;
}

json Content::Parse(const std::string& path, const std::string& text) const {
    json doc;
    // A parse error comes with an offset only, which is converted to line and column here. No
    // field is given, since there is no document to name one in.
    if (auto error = ParseJsonText(text, doc)) {
        TextPosition pos = OffsetToPosition(text, error->offset);
        throw ContentError(FileFor(path), pos.line, pos.column, "", error->message);
    }
    return doc;
}

// Parsed JSON values hold no file position, so the text is read again and the key path is located
// in it. The same path, joined with slashes as in children/0/position, becomes the error's field.
// It ends by throwing, and callers rely on that.
void Content::Fail(const std::string& path, const std::vector<std::string>& jsonPath, const std::string& message) const {
    std::string text;
    ReadText(path, text);
    TextPosition pos = LocateJsonValue(text, jsonPath);
    std::string field;
    for (auto& p : jsonPath) field += (field.empty() ? "" : "/") + p;
    throw ContentError(FileFor(path), pos.line, pos.column, field, message);
}

// Tells a missing file from a broken one: nullopt when it cannot be read, an exception when it
// does not parse. Each caller decides whether missing is an error.
std::optional<json> Content::LoadJson(const std::string& path) {
    std::string text;
    if (!ReadText(path, text)) return std::nullopt;
    return Parse(path, text);
}

// Returns the shared prototype for a path, building it on first use, or null when there is no
// file. Neither a missing file nor a failed build is cached, so a later call tries again.
GameObject* Content::LoadTemplate(const std::string& path) {
    if (auto it = m_templates.find(path); it != m_templates.end()) return it->second;
    auto doc = LoadJson(path);
    if (!doc) return nullptr;
    // Only finished templates are in the cache, so a path found in m_loading is still being built
    // further up the call stack. If A includes B and B includes A, the second request for A stops
    // here instead of recursing.
    if (m_loading.count(path)) Fail(path, {}, "the template includes itself");
    // Each entry is erased when its build ends, so the set's size is the current nesting: with 64
    // files being built, a 65th is refused.
    if (m_loading.size() >= kMaxTemplateDepth)
        Fail(path, {},
             "templates include each other more than " + std::to_string(kMaxTemplateDepth) + " levels deep");
    m_loading.insert(path);
    GameObject* root = nullptr;
    try {
        TemplateBuilder builder(*this, path);
        root = builder.BuildRoot(*doc);
    } catch (...) {
        // Without this a retry after a failed build would wrongly report that the template
        // includes itself.
        m_loading.erase(path);
        throw;
    }
    m_loading.erase(path);
    m_templates[path] = root;
    return root;
}

void Content::ReleaseTemplatesUnder(const std::string& folder) {
    // An empty prefix would match every path and release all templates.
    if (folder.empty()) return;
    // The entry is dropped along with its prototype, so the cache does not hand out a destroyed
    // object; the next request builds it anew from the file. With "UI/" as folder, "UI/Menu" is
    // released.
    std::erase_if(m_templates, [&](const auto& entry) {
        if (entry.first.compare(0, folder.size(), folder) != 0) return false;
        m_engine.Destroy(entry.second);
        return true;
    });
}

// Returns the cached asset or builds it field by field. The cache owns it and callers get a plain
// pointer; null means there is no file. It enters the cache only after its fields are read and
// OnLoaded has returned.
DataAsset* Content::LoadAsset(const std::string& path) {
    if (auto it = m_assets.find(path); it != m_assets.end()) return it->second.get();
    auto doc = LoadJson(path);
    if (!doc) return nullptr;
    if (!doc->is_object()) Fail(path, {}, "a data asset is a JSON object");
    if (!doc->contains("type") || !(*doc)["type"].is_string()) Fail(path, {}, "a data asset needs a \"type\"");
    std::string typeName = (*doc)["type"].get<std::string>();
    const TypeInfo* info = TypeRegistry::Get().Find(typeName);
    if (!info || !info->createAsset) Fail(path, {"type"}, "no data asset type named \"" + typeName + "\"");

    auto asset = info->createAsset();
    asset->SetName(path);
    TemplateBuilder reader(*this, path);
    std::vector<std::string> where;
    try {
        for (auto it = doc->begin(); it != doc->end(); ++it) {
            if (it.key() == "type") continue;
            where = {it.key()};
            const FieldInfo* f = info->FindField(it.key());
            if (!f) throw FieldError("\"" + typeName + "\" has no field \"" + it.key() + "\"");
            // Reads fields as the template builder does, but an asset has no object tree to
            // search, so a reference by object path is an error. Nested loads go back to the same
            // Content and share its caches.
            struct Tracking final : FieldReader {
                Content& content;
                std::vector<std::string>& where;
                Tracking(Content& c, std::vector<std::string>& w) : content(c), where(w) {}
                void DeferObjectPath(const std::string&, std::function<void(GameObject*)>) override {
                    throw FieldError("a data asset cannot refer to objects by path");
                }
                GameObject* LoadTemplate(const std::string& p) override { return content.LoadTemplate(p); }
                DataAsset* LoadAsset(const std::string& p) override { return content.LoadAsset(p); }
                void Push(const std::string& k) override { where.push_back(k); }
                void Pop() override { where.pop_back(); }
            } tracking(*this, where);
            f->read(static_cast<Object*>(asset.get()), it.value(), tracking);
        }
        where.clear();
        // Called with all fields set. The key path is empty by now, so a FieldError from here is
        // reported for the whole document and not for the last field read.
        asset->OnLoaded();
    } catch (const FieldError& e) {
        Fail(path, where, e.what());
    }
    // Taken before the move, which leaves asset empty.
    DataAsset* raw = asset.get();
    m_assets[path] = std::move(asset);
    return raw;
}

GameObject* Content::LoadScenePrototype(const std::string& name) {
    if (auto it = m_scenes.find(name); it != m_scenes.end()) return it->second;
    std::string path = "Scenes/" + name;
    auto doc = LoadJson(path);
    // A scene that cannot be found throws, whereas LoadTemplate returns null in that case.
    if (!doc) throw ContentError(FileFor(path), 1, 1, "", "no scene named \"" + name + "\"");
    if (!doc->is_object() || !doc->contains("objects")) Fail(path, {}, "a scene is {\"objects\": [...]}");
    // The scene's objects become children of one root named after the scene, so the template
    // builder can be used as it is. That root takes depth 1 and the scene's own objects start at
    // 2.
    json holder = {{"name", name}, {"children", (*doc)["objects"]}};
    // Errors inside are located relative to "objects" rather than "children".
    GameObject* root = nullptr;
    try {
        TemplateBuilder builder(*this, path);
        root = builder.BuildRoot(holder);
    } catch (const ContentError& e) {
        std::string field = e.field;
        // The wrapper's key does not exist in the file, so children/2/position is turned into
        // objects/2/position and split at the slashes again, letting Fail find the real line.
        if (field.rfind("children", 0) == 0) field.replace(0, 8, "objects");
        std::vector<std::string> where;
        std::stringstream ss(field);
        for (std::string part; std::getline(ss, part, '/');) where.push_back(part);
        Fail(path, where, e.message);
    }
    m_scenes[name] = root;
    return root;
}

// Copies a tree in two passes. The first creates the objects and components and records each
// original with its copy in remap; the second copies component fields with that table. One pass
// would not do, since a field may refer to an object whose copy does not exist yet.
GameObject* Content::CloneTree(const GameObject& original) {
    RemapTable remap;
    std::vector<std::pair<const Component*, Component*>> pairs;
    std::function<GameObject*(const GameObject&, GameObject*)> copyNode = [&](const GameObject& src, GameObject* parent) {
        GameObject* dst = m_engine.CreatePrototypeObject(src.GetName());
        remap[&src] = dst;
        dst->m_tag = src.m_tag;
        dst->m_layer = src.m_layer;
        dst->m_activeSelf = src.m_activeSelf;
        Transform& dt = dst->GetTransform();
        const Transform& st = src.GetTransform();
        // Transform values are copied by hand here; the second pass covers only the entries of
        // m_components.
        dt.m_localPosition = st.m_localPosition;
        dt.m_localRotation = st.m_localRotation;
        dt.m_localScale = st.m_localScale;
        if (parent) {
            dt.m_parent = &parent->GetTransform();
            parent->GetTransform().m_children.push_back(&dt);
        }
        for (auto& c : src.m_components) {
            if (c->IsDestroyed()) continue;
            const TypeInfo* info = TypeRegistry::Get().FindFor(*c);
            if (!info || !info->createComponent) {
                // Without a registered type there is no way to create a copy, so this component is
                // logged and left out while the rest of the object is still cloned.
                Log::Error("Instantiate: a component of \"{}\" is not registered and is not copied", src.GetName());
                continue;
            }
            auto copy = info->createComponent();
            copy->m_gameObject = dst;
            copy->m_enabled = c->m_enabled;
            // Both tables take the plain pointer before the copy is moved into its object; the
            // component itself stays where it is.
            remap[c.get()] = copy.get();
            pairs.push_back({c.get(), copy.get()});
            dst->m_components.push_back(std::move(copy));
        }
        for (Transform* child : st.Children())
            if (!child->GetGameObject().IsDestroyed()) copyNode(child->GetGameObject(), dst);
        return dst;
    };
    GameObject* root = copyNode(original, nullptr);
    for (auto& pair : pairs) {
        const Component* src = pair.first;
        Component* dst = pair.second;
        const TypeInfo* info = TypeRegistry::Get().FindFor(*src);
        info->ForEachField([&](const FieldInfo& f) {
            f.copy(static_cast<const Object*>(src), static_cast<Object*>(dst), remap);
        });
    }
    return root;
}

// Lists the JSON files below a folder, subfolders included, as content paths relative to the
// content directory: UI/Menu.json is returned as "UI/Menu", the form the load functions take. A
// folder that does not exist gives an empty list.
std::vector<std::string> Content::ListResources(const std::string& folder) const {
    std::vector<std::string> out;
    std::error_code ec;
    fs::path base = fs::path(m_dir) / folder;
    if (!fs::is_directory(base, ec)) return out;
    for (auto& e : fs::recursive_directory_iterator(base, ec)) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        fs::path rel = fs::relative(e.path(), m_dir, ec);
        rel.replace_extension();
        out.push_back(rel.generic_string());
    }
    // Directory iteration has no specified order, so sorting makes the result the same from run to
    // run.
    std::sort(out.begin(), out.end());
    return out;
}

// Runs in the constructor, so layer names are known before any template can use one. The file is
// optional, but a malformed one throws out of the constructor.
void Content::LoadLayerNames() {
    std::string text;
    if (!ReadText("Settings/Layers", text)) return;
    json doc = Parse("Settings/Layers", text);
    if (!doc.is_object() || !doc.contains("names") || !doc["names"].is_object())
        Fail("Settings/Layers", {}, "expected {\"names\": {\"8\": \"Runner\", ...}}");
    for (auto it = doc["names"].begin(); it != doc["names"].end(); ++it) {
        char* end = nullptr;
        long layer = std::strtol(it.key().c_str(), &end, 10);
        // Anything left after the digits, as in "8x", makes *end non-zero and the key is refused.
        if (*end || layer < 0 || layer > 31 || !it.value().is_string())
            Fail("Settings/Layers", {"names", it.key()}, "expected a layer number 0..31 naming a string");
        Layers::SetName(int(layer), it.value().get<std::string>());
    }
}

}  // namespace engine
