/*
 * Loads animator controllers from JSON written into the test's content folder and checks what the
 * loader reports or builds. Broken controllers must raise a ContentError that carries the file,
 * the line and the path of the bad field. A template that names a controller has it checked while
 * the template itself is read, so a bad one surfaces at load and not on first play. The last test
 * goes the whole way from template to instance, animator and moved transform.
 */
#include <gtest/gtest.h>

#include "AnimTestSupport.h"
#include "engine/content/Content.h"

using AnimationContentTest = AnimFixture;

TEST_F(AnimationContentTest, BrokenControllerNamesTheFileAndField) {
    struct Case {
        const char* json;
        const char* field;
    };
    // Array positions in a field path count from 0: the first case names a state "B" that does not
    // exist in the first transition, hence transitions/0/to. With keys at 1 and then 0.5 the
    // second key is the one out of order, so keys/1/time is blamed.
    const Case cases[] = {
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})",
         "transitions/0/to"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "X"}]}]})",
         "transitions/0/conditions/0/parameter"},
        {R"({"parameters": [{"name": "F", "type": "Float"}], "states": [{"name": "A"}],
             "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "F", "mode": "If"}]}]})",
         "transitions/0/conditions/0/mode"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})", "transitions/0"},
        {R"({"states": [{"name": "A", "clip": "Animations/None"}]})", "states/0/clip"},
        {R"({"states": [{"name": "A", "clip": {"tracks": [{"property": "localPos", "keys": [{"time": 0, "value": 1}]}]}}]})",
         "states/0/clip/tracks/0/property"},
        {R"({"states": [{"name": "A", "clip": {"tracks": [{"property": "localScale", "keys": [
             {"time": 1, "value": [1, 1, 1]}, {"time": 0.5, "value": [1, 1, 1]}]}]}}]})",
         "states/0/clip/tracks/0/keys/1/time"},
        {R"({"states": [{"name": "A", "length": 1, "events": [{"time": 0.5, "function": "F", "int": 1, "string": "s"}]}]})",
         "states/0/events/0"},
        {R"({"states": [{"name": "A", "speed": "fast"}]})", "states/0/speed"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "states/1/name"},
        {R"({"states": [{"name": "A"}], "defaultState": "B"})", "defaultState"},
        {R"({"states": [{"name": "A", "lenght": 2}]})", "states/0/lenght"},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Each case gets its own file, Animators/Bad0, Bad1 and so on, so one case's text cannot
        // stand in for another's.
        std::string path = "Animators/Bad" + std::to_string(i++);
        WriteContent(path, c.json);
        try {
            engine::AnimationSystem::Of(*engine).LoadController(path);
            ADD_FAILURE() << "no error";
        } catch (const engine::ContentError& e) {
            EXPECT_NE(e.file.find(path + ".json"), std::string::npos) << e.file;
            EXPECT_EQ(e.field, c.field) << e.what();
            EXPECT_GT(e.line, 0);
        }
    }
}

TEST_F(AnimationContentTest, TemplatesCheckTheirControllerWhenRead) {
    WriteContent("Animators/Broken", R"({"states": [{"name": "A", "loop": 1}]})");
    WriteContent("Tpl/UsesBroken",
                 R"({"name": "X", "components": [{"type": "Animator", "Controller": "Animators/Broken"}]})");
    WriteContent("Tpl/UsesMissing",
                 R"({"name": "X", "components": [{"type": "Animator", "Controller": "Animators/None"}]})");
    try {
        engine->GetContent().LoadTemplate("Tpl/UsesBroken");
        ADD_FAILURE() << "no error";
    } catch (const engine::ContentError& e) {
        // The fault sits in the controller, so the error names that file and its field, not the
        // template that was asked for.
        EXPECT_NE(e.file.find("Animators/Broken.json"), std::string::npos) << e.what();
        EXPECT_EQ(e.field, "states/0/loop");
    }
    try {
        engine->GetContent().LoadTemplate("Tpl/UsesMissing");
        ADD_FAILURE() << "no error";
    } catch (const engine::ContentError& e) {
        // A controller that does not exist has no file to point at, so the template and its
        // Controller field are named instead.
        EXPECT_NE(e.file.find("Tpl/UsesMissing.json"), std::string::npos) << e.what();
        EXPECT_NE(e.field.find("Controller"), std::string::npos) << e.what();
    }
}

TEST_F(AnimationContentTest, InstantiatedTemplatePlaysItsController) {
    WriteContent("Tpl/Runner",
                 R"({"name": "Runner", "children": [{"name": "Body", "components": [{"type": "Renderer"}],
        "children": [{"name": "Gun"}]}],
        "components": [{"type": "Animator", "Controller": "Animators/Doll", "Speed": 2, "UpdateMode": "UnscaledTime"}]})");
    engine::GameObject* tpl = engine->GetContent().LoadTemplate("Tpl/Runner");
    ASSERT_NE(tpl, nullptr);
    engine::GameObject* go = engine->Instantiate(*tpl);
    auto* a = go->GetComponent<engine::Animator>();
    EXPECT_EQ(a->UpdateMode, engine::AnimatorUpdateMode::UnscaledTime);
    a->Play("Run");
    // A quarter second at Speed 2 plays half of the one-second Run, where x is 2. The tolerance
    // leaves room for one frame: 1/60 s at speed 2 moves x by about 4 * 2 / 60 = 0.13.
    StepSeconds(0.25);
    EXPECT_NEAR(go->GetTransform().LocalPosition().x, 2.f, 0.15f) << "Speed 2 over a quarter second";
}
