// A template over another: the root an instance, with overrides of objects' own fields at paths and
// children appended where they belong (how a level's harder difficulties are written).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/content/Content.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace {

// Carries one number and one object reference, the two kinds of field an override must treat
// differently: a number is replaced, a reference has to follow the copy.
class OverrideProbe : public engine::Component {
  public:
    float Speed = 1;
    engine::GameObject* Target = nullptr;
};

ENGINE_REGISTER_TYPE(OverrideProbe, void, "OverrideProbe") {
    type.Field("Speed", &OverrideProbe::Speed);
    type.Field("Target", &OverrideProbe::Target);
}

class TemplateOverrideTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Target is a path from the template's root, so it can name an object that the file lists
        // further down.
        WriteContent("Level/Easy", R"({
  "name": "Easy",
  "components": [{"type": "OverrideProbe", "Speed": 2, "Target": "Field/Finish"}],
  "children": [
    {"name": "Field", "children": [
      {"name": "Finish", "position": [-70, 1, 0]},
      {"name": "Crowd", "children": [{"name": "A", "components": [{"type": "OverrideProbe"}]}]}]},
    {"name": "Player"}
  ]
})");
        // An entry without a path applies to the root. "type" picks the component whose fields
        // follow; without it the object's own fields are set, and "children" adds to the end of
        // the list already there. So Speed goes from 2 to 3 at the root and from its default 1 to
        // 5 on A.
        WriteContent("Level/Hard", R"({
  "template": "Level/Easy",
  "name": "Hard",
  "set": [
    {"type": "OverrideProbe", "Speed": 3},
    {"path": "Field/Finish", "position": [-90, 1, 0], "active": false},
    {"path": "Field/Crowd/A", "type": "OverrideProbe", "Speed": 5},
    {"path": "Field/Crowd", "children": [{"name": "B", "components": [{"type": "OverrideProbe", "Speed": 7}]}]}
  ]
})");
    }
    engine::Content& C() { return engine->GetContent(); }
    // Keeps sibling order, so a child put in the wrong place shows as well as a missing one.
    static std::vector<std::string> ChildNames(engine::Transform& t) {
        std::vector<std::string> names;
        for (engine::Transform* c : t.Children()) names.push_back(c->GetGameObject().GetName());
        return names;
    }
};

TEST_F(TemplateOverrideTest, AHarderTemplateChangesOnlyWhatItSetsAndAppendsInPlace) {
    engine::GameObject* hard = engine->Instantiate(*C().LoadTemplate("Level/Hard"));
    engine::Transform& root = hard->GetTransform();
    EXPECT_EQ(hard->GetName(), "Hard");
    auto* probe = hard->GetComponent<OverrideProbe>();
    EXPECT_FLOAT_EQ(probe->Speed, 3);
    // The copied reference points at the copy's own object, which the override moved.
    engine::Transform* finish = root.Find("Field/Finish");
    ASSERT_NE(finish, nullptr);
    // Comparing addresses rules out a reference that still leads into the template.
    EXPECT_EQ(probe->Target, &finish->GetGameObject());
    EXPECT_FLOAT_EQ(finish->Position().x, -90);
    EXPECT_FALSE(finish->GetGameObject().ActiveSelf());
    engine::Transform& crowd = *root.Find("Field/Crowd");
    EXPECT_EQ(ChildNames(crowd), (std::vector<std::string>{"A", "B"}));
    // The override paths reach into Field without adding or reordering anything at the root.
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"Field", "Player"}));
    EXPECT_FLOAT_EQ(crowd.Find("A")->GetGameObject().GetComponent<OverrideProbe>()->Speed, 5);
    EXPECT_FLOAT_EQ(crowd.Find("B")->GetGameObject().GetComponent<OverrideProbe>()->Speed, 7);

    // The template underneath is untouched.
    engine::GameObject* easy = engine->Instantiate(*C().LoadTemplate("Level/Easy"));
    EXPECT_FLOAT_EQ(easy->GetComponent<OverrideProbe>()->Speed, 2);
    EXPECT_FLOAT_EQ(easy->GetTransform().Find("Field/Finish")->Position().x, -70);
    EXPECT_EQ(ChildNames(*easy->GetTransform().Find("Field/Crowd")), std::vector<std::string>{"A"});
}

TEST_F(TemplateOverrideTest, ABrokenOverrideNamesItsFieldAndBuildsNothing) {
    struct Case {
        const char* set;
        const char* field;
        const char* message;
    };
    // Easy is loaded first so that its objects are already counted in before. Otherwise the first
    // broken case would load it and the object count would rise.
    ASSERT_NE(C().LoadTemplate("Level/Easy"), nullptr);
    for (const Case& c : {
             Case{R"({"path": "Field/Nope", "position": [0, 0, 0]})", "set/0/path",
                  "no object at \"Field/Nope\""},
             Case{R"({"path": "Field", "components": []})", "set/0/components", "without a \"type\""},
             Case{R"({"path": "Field", "position": [1, 2]})", "set/0/position", "expected [x, y, z]"},
             Case{R"({"path": "Field", "children": {}})", "set/0/children", "an array of objects"},
         }) {
        SCOPED_TRACE(c.set);
        // One path serves every case, because a load that failed is not kept and the file is read
        // again.
        WriteContent("Level/Broken", std::string(R"({"template": "Level/Easy", "set": [)") + c.set + "]}");
        size_t before = engine->ObjectCount();
        try {
            C().LoadTemplate("Level/Broken");
            ADD_FAILURE() << "expected a ContentError";
        } catch (const engine::ContentError& e) {
            EXPECT_EQ(e.field, c.field) << e.what();
            EXPECT_NE(e.message.find(c.message), std::string::npos) << e.what();
        }
        EXPECT_EQ(engine->ObjectCount(), before);
    }
}

}  // namespace

// A level left behind gives its templates back: they are freed with the frame's destroyed objects
// and built anew on the next load, while a live copy keeps everything it was made with.
TEST_F(TemplateOverrideTest, ReleasedTemplatesAreFreedAtTheFrameEndAndBuiltAnewWhileCopiesStay) {
    // Lies outside Level/, so the release by prefix has to leave it alone and the same object must
    // be returned afterwards.
    WriteContent("Other/Kept", R"({"name": "Kept"})");
    engine::GameObject* kept = C().LoadTemplate("Other/Kept");
    engine::GameObject* copy = engine->Instantiate(*C().LoadTemplate("Level/Hard"));
    const size_t withTemplates = engine->ObjectCount();

    C().ReleaseTemplatesUnder("Level/");
    Step();
    // Easy has 6 objects and Hard 7 with the added B, 13 in all, so a drop of more than 10 cannot
    // come from one template alone.
    EXPECT_LT(engine->ObjectCount(), withTemplates - 10) << "the two level templates were not freed";
    EXPECT_FALSE(copy->IsDestroyed());
    auto* probe = copy->GetComponent<OverrideProbe>();
    // The copy's reference leads to its own Finish, so it stays valid with the templates gone.
    EXPECT_EQ(probe->Target, &copy->GetTransform().Find("Field/Finish")->GetGameObject());
    EXPECT_EQ(C().LoadTemplate("Other/Kept"), kept);

    // Loading Hard has to build Easy again too, and the overrides land as before.
    engine::GameObject* again = engine->Instantiate(*C().LoadTemplate("Level/Hard"));
    EXPECT_FLOAT_EQ(again->GetComponent<OverrideProbe>()->Speed, 3);
    EXPECT_EQ(ChildNames(*again->GetTransform().Find("Field/Crowd")), (std::vector<std::string>{"A", "B"}));
}
