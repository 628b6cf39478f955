#pragma once
// Reading helpers shared by the clip and controller loaders: a cursor into one content file that
// remembers where in the JSON it is, so that every complaint names the file, the position and the
// field. Used only inside engine/animation.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/core/FieldCodec.h"

namespace engine {

class AnimationJson {
  public:
    AnimationJson(Content& content, std::string path, std::vector<std::string> where = {})
        : m_content(content), m_path(std::move(path)), m_where(std::move(where)) {}

    Content& GetContent() const { return m_content; }
    const std::string& Path() const { return m_path; }

    // A cursor one level down, for nested objects and array items.
    AnimationJson At(const std::string& key) const {
        AnimationJson sub = *this;
        sub.m_where.push_back(key);
        return sub;
    }
    AnimationJson At(size_t index) const { return At(std::to_string(index)); }

    [[noreturn]] void Fail(const std::string& message) const { m_content.Fail(m_path, m_where, message); }
    [[noreturn]] void Fail(const std::string& key, const std::string& message) const {
        At(key).Fail(message);
    }

    void RequireObject(const nlohmann::json& v, const char* what) const {
        if (!v.is_object()) Fail(std::string("expected ") + what + " (a JSON object)");
    }
    // Rejects members the format does not know, so that a misspelt key is not silently ignored.
    void OnlyKeys(const nlohmann::json& v, std::initializer_list<const char*> keys) const {
        for (auto it = v.begin(); it != v.end(); ++it) {
            bool known = false;
            for (const char* k : keys) known = known || it.key() == k;
            if (!known) Fail(it.key(), "unknown member \"" + it.key() + "\"");
        }
    }

    float Number(const nlohmann::json& obj, const char* key, float fallback) const {
        auto it = obj.find(key);
        if (it == obj.end()) return fallback;
        if (!it->is_number()) Fail(key, "expected a number, got " + JsonTypeName(*it));
        return it->get<float>();
    }
    int Integer(const nlohmann::json& obj, const char* key, int fallback) const {
        auto it = obj.find(key);
        if (it == obj.end()) return fallback;
        if (!it->is_number_integer()) Fail(key, "expected an integer, got " + JsonTypeName(*it));
        return it->get<int>();
    }
    bool Bool(const nlohmann::json& obj, const char* key, bool fallback) const {
        auto it = obj.find(key);
        if (it == obj.end()) return fallback;
        if (!it->is_boolean()) Fail(key, "expected true or false, got " + JsonTypeName(*it));
        return it->get<bool>();
    }
    std::string String(const nlohmann::json& obj, const char* key, bool required) const {
        auto it = obj.find(key);
        if (it == obj.end()) {
            if (required) Fail("missing \"" + std::string(key) + "\"");
            return {};
        }
        if (!it->is_string()) Fail(key, "expected a string, got " + JsonTypeName(*it));
        return it->get<std::string>();
    }
    const nlohmann::json* Array(const nlohmann::json& obj, const char* key) const {
        auto it = obj.find(key);
        if (it == obj.end()) return nullptr;
        if (!it->is_array()) Fail(key, "expected an array, got " + JsonTypeName(*it));
        return &*it;
    }

  private:
    Content& m_content;
    std::string m_path;
    std::vector<std::string> m_where;
};

}  // namespace engine
