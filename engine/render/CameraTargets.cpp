/*
 * Maps a camera's address to its render texture and blend material in one small static table. Both
 * setters go through Change, which adds, edits or drops the entry, and the getters go through Find
 * and answer null when there is none.
 */
#include "engine/render/CameraTargets.h"

#include <algorithm>
#include <vector>

#include "engine/render/Camera.h"

namespace engine {

namespace {
// Holds plain pointers and owns none of them.
struct Entry {
    const Component* camera;
    RenderTexture* texture;
    const BlendMaterial* effect;
};
std::vector<Entry>& Table() {
    static std::vector<Entry> entries = [] {
        std::vector<Entry> v;
        v.reserve(16);
        return v;
    }();
    return entries;
}
// The pointer is good only until the table next grows or loses an entry.
Entry* Find(const Component* camera) {
    for (Entry& e : Table())
        if (e.camera == camera) return &e;
    return nullptr;
}
// Creates the entry when there is something to keep, and drops it once it holds nothing.
template <typename Fn>
void Change(const Component* camera, Fn&& fn) {
    Entry* e = Find(camera);
    if (!e) {
        Table().push_back({camera, nullptr, nullptr});
        // Taken after the push, which may have moved the entries.
        e = &Table().back();
    }
    fn(*e);
    // Both settings must be null to drop the entry, so clearing the texture keeps an effect that
    // is still set.
    if (!e->texture && !e->effect) std::erase_if(Table(), [&](const Entry& x) { return x.camera == camera; });
}
}  // namespace

void CameraTargets::SetTargetTexture(const Camera& camera, RenderTexture* texture) {
    const Component* key = &camera;
    // Clearing a camera without an entry would otherwise add one just to erase it.
    if (!texture && !Find(key)) return;
    Change(key, [&](Entry& e) { e.texture = texture; });
}

RenderTexture* CameraTargets::TargetTexture(const Camera& camera) {
    Entry* e = Find(&camera);
    return e ? e->texture : nullptr;
}

void CameraTargets::SetImageEffect(const Camera& camera, const BlendMaterial* material) {
    const Component* key = &camera;
    if (!material && !Find(key)) return;
    Change(key, [&](Entry& e) { e.effect = material; });
}

const BlendMaterial* CameraTargets::ImageEffect(const Camera& camera) {
    Entry* e = Find(&camera);
    return e ? e->effect : nullptr;
}

void CameraTargets::Forget(const Component& camera) {
    // Compares addresses without reading the component, so one that never had an entry changes
    // nothing.
    std::erase_if(Table(), [&](const Entry& e) { return e.camera == &camera; });
}

size_t CameraTargets::Count() {
    return Table().size();
}

}  // namespace engine
