/*
 * Forwards animation events to the calls set in the content. The type is registered with four
 * lists and four operations; an operation wraps its value in an OpArg and hands it, with the
 * matching list and its own object, to Raise. Nothing is stored between events.
 */
#include "foundation/AnimationEvent.h"

#include "engine/core/TypeRegistry.h"

namespace G {

ENGINE_REGISTER_TYPE(AnimationEvent, void, "G.AnimationEvent") {
    type.Field("onAnimEvent", &AnimationEvent::onAnimEvent);
    type.Field("onAnimFinished", &AnimationEvent::onAnimFinished);
    type.Field("onAnimFinishedMsgid", &AnimationEvent::onAnimFinishedMsgid);
    type.Field("onAnimFinishedMsg", &AnimationEvent::onAnimFinishedMsg);
    // Animations reach these operations by their registered names, so renaming one here also means
    // changing the content that names it.
    type.Operation("OnAnimEvent", &AnimationEvent::OnAnimEvent);
    type.Operation("OnAnimFinished", &AnimationEvent::OnAnimFinished);
    type.Operation("OnAnimFinishedMsgid", &AnimationEvent::OnAnimFinishedMsgid);
    type.Operation("OnAnimFinishedMsg", &AnimationEvent::OnAnimFinishedMsg);
}

namespace {
// An empty list is a normal case: the event is dropped.
void Raise(const std::vector<engine::PersistentCall>& calls, engine::GameObject& owner,
           const engine::OpArg& arg) {
    if (!calls.empty()) engine::InvokePersistentCalls(calls, owner, arg);
}
}  // namespace

void AnimationEvent::OnAnimEvent(int msg) {
    Raise(onAnimEvent, GetGameObject(), engine::OpArg::Int(msg));
}
void AnimationEvent::OnAnimFinished() {
    Raise(onAnimFinished, GetGameObject(), engine::OpArg::None());
}
void AnimationEvent::OnAnimFinishedMsgid(int msgid) {
    Raise(onAnimFinishedMsgid, GetGameObject(), engine::OpArg::Int(msgid));
}
void AnimationEvent::OnAnimFinishedMsg(std::string msg) {
    Raise(onAnimFinishedMsg, GetGameObject(), engine::OpArg::String(std::move(msg)));
}

}  // namespace G
