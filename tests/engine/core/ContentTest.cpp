// Templates, data assets and scenes from content, and how broken files are reported.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/content/Content.h"
#include "engine/core/Component.h"
#include "engine/core/DataAsset.h"
#include "engine/core/TypeRegistry.h"

namespace {

// Covers the kinds of field the tests read: numbers, text, a color, lists, references into the
// same template, a reference to another template and values with a declared range. Content names
// it "TestRunner", the name it is registered under.
class Runner : public engine::Component {
public:
    float Speed = 1.f;
    int Lane = 0;
    std::string Title;
    engine::Color Tint;
    std::vector<float> Range;
    engine::GameObject* Target = nullptr;     // a path inside the template
    Runner* Buddy = nullptr;                  // a component by path
    engine::GameObject* Prefab = nullptr;     // another template
    float Delay = 0;                          // declared ranges
    double Wait = 0;
    std::vector<int> Counts;
    // Not registered, so no content can set it; it turns true only when Awake runs.
    bool awoken = false;
    void Awake() override { awoken = true; }
};

// A plain struct with no base class; registering it is what lets a list of them be read from JSON.
struct Row {
    int LevelID = 0;
    std::string Name;
};

class Table : public engine::DataAsset {
public:
    std::vector<Row> Rows;
    // -1 tells a table whose OnLoaded never ran from one that loaded with no rows, which gives 0.
    int loadedRows = -1;
    void OnLoaded() override { loadedRows = int(Rows.size()); }
};

// Delay and Wait accept 0 to 86400 seconds. The range on Counts holds for each element, not for
// the list's length, so [1, 10] is refused at Counts/1.
ENGINE_REGISTER_TYPE(Runner, void, "TestRunner") {
    type.Field("Speed", &Runner::Speed);
    type.Field("Lane", &Runner::Lane);
    type.Field("Title", &Runner::Title);
    type.Field("Tint", &Runner::Tint);
    type.Field("Range", &Runner::Range);
    type.Field("Target", &Runner::Target);
    type.Field("Buddy", &Runner::Buddy);
    type.Field("Prefab", &Runner::Prefab);
    type.Field("Delay", &Runner::Delay, engine::FieldRange::Seconds());
    type.Field("Wait", &Runner::Wait, engine::FieldRange::Seconds());
    type.Field("Counts", &Runner::Counts, engine::FieldRange::Between(1, 9, "a count"));
}
ENGINE_REGISTER_TYPE(Row, void, "TestRow") {
    type.Field("LevelID", &Row::LevelID);
    type.Field("Name", &Row::Name);
}
ENGINE_REGISTER_TYPE(Table, void, "TestTable") { type.Field("Rows", &Table::Rows); }

// Records that refer to objects of their template (the winning lines of a board, say).
struct Link {
    std::string Name;
    std::vector<Runner*> Members;
};
// The references sit two lists deep, inside records rather than in a field of the component, so
// copying has to walk into the records to redirect them.
class Links : public engine::Component {
public:
    std::vector<Link> List;
};
ENGINE_REGISTER_TYPE(Link, void, "TestLink") {
    type.Field("Name", &Link::Name);
    type.Field("Members", &Link::Members);
}
ENGINE_REGISTER_TYPE(Links, void, "TestLinks") { type.Field("List", &Links::List); }

class ContentTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        WriteContent("Level/Beam", R"({"name": "Beam", "scale": [0.3, 1, 5]})");
        WriteContent("Level/Runner", R"({
  "name": "Runner",
  "components": [{"type": "TestRunner", "Speed": 2.5, "Title": "runner", "Tint": "#ff8000"}],
  "children": [{"name": "Body", "position": [0, 1, 0]}]
})");
        // P1 and P2 are instances of one template inside another. The paths under "set" start at
        // Field, not at P1, and P1 names P2 before it is listed, so references can only be
        // resolved once the whole tree stands. Prefab names a file instead of a path.
        WriteContent("Level/Field", R"({
  "name": "Field",
  "children": [
    {"template": "Level/Runner", "name": "P1", "position": [1, 0, 0],
     "set": [{"type": "TestRunner", "Lane": 3, "Buddy": "P2", "Target": "P2/Body", "Prefab": {"template": "Level/Beam"}}]},
    {"template": "Level/Runner", "name": "P2", "position": [2, 0, 0], "active": false}
  ]
})");
    }
    engine::Content& C() { return engine->GetContent(); }
};

TEST_F(ContentTest, TemplatesNestOverrideAndResolvePaths) {
    engine::GameObject* proto = C().LoadTemplate("Level/Field");
    ASSERT_NE(proto, nullptr);
    EXPECT_EQ(C().LoadTemplate("Level/Field"), proto);  // one shared instance per path

    engine::GameObject* field = engine->Instantiate(*proto);
    auto* p1 = field->GetTransform().Find("P1")->GetGameObject().GetComponent<Runner>();
    auto* p2go = &field->GetTransform().Find("P2")->GetGameObject();
    ASSERT_NE(p1, nullptr);
    EXPECT_FLOAT_EQ(p1->Speed, 2.5f);
    EXPECT_EQ(p1->Lane, 3);
    // The middle byte of #ff8000 is 0x80, that is 128 of 255.
    EXPECT_FLOAT_EQ(p1->Tint.g, 128 / 255.f);
    EXPECT_TRUE(p1->awoken);
    // References inside the copy point at the copy; the template reference stays the template.
    EXPECT_EQ(p1->Buddy, p2go->GetComponent<Runner>());
    EXPECT_EQ(p1->Target, &p2go->GetTransform().Find("Body")->GetGameObject());
    EXPECT_EQ(p1->Prefab, C().LoadTemplate("Level/Beam"));
    EXPECT_FALSE(p2go->ActiveSelf());
    EXPECT_FALSE(p2go->GetComponent<Runner>()->awoken);  // inactive objects are not awoken
    EXPECT_FLOAT_EQ(p2go->GetTransform().Find("Body")->Position().y, 1.f);
}

TEST_F(ContentTest, InstantiatingALiveObjectCopiesFieldsAndRemapsInternalReferences) {
    engine::GameObject* field = engine->Instantiate(*C().LoadTemplate("Level/Field"));
    auto* p1 = field->GetTransform().Find("P1")->GetGameObject().GetComponent<Runner>();
    // Changed on the live object only, so a copy showing 9 was made from it and not from the
    // template.
    p1->Speed = 9;
    // The copy becomes a child of the very object it is made from.
    engine::GameObject* copy = engine->Instantiate(*field, &field->GetTransform());
    auto* c1 = copy->GetTransform().Find("P1")->GetGameObject().GetComponent<Runner>();
    EXPECT_FLOAT_EQ(c1->Speed, 9);
    EXPECT_NE(c1->Buddy, p1->Buddy);
    // Buddy is the copy's own P2, whose parent is the copy's root.
    EXPECT_EQ(c1->Buddy->GetGameObject().GetTransform().Parent(), &copy->GetTransform());
    EXPECT_EQ(copy->GetTransform().LocalPosition(), engine::Vector3(0));  // keeps the local pose
}

TEST_F(ContentTest, ReferencesInsideRecordsPointAtTheCopy) {
    WriteContent("Level/Linked", R"({
  "name": "Linked",
  "components": [{"type": "TestLinks", "List": [{"Name": "pair", "Members": ["A", "B"]}]}],
  "children": [{"name": "A", "components": [{"type": "TestRunner"}]},
               {"name": "B", "components": [{"type": "TestRunner"}]}]
})");
    engine::GameObject* copy = engine->Instantiate(*C().LoadTemplate("Level/Linked"));
    const Link& link = copy->GetComponent<Links>()->List.at(0);
    EXPECT_EQ(link.Name, "pair");
    ASSERT_EQ(link.Members.size(), 2u);
    EXPECT_EQ(link.Members[0], copy->GetTransform().Find("A")->GetGameObject().GetComponent<Runner>());
    EXPECT_EQ(link.Members[1], copy->GetTransform().Find("B")->GetGameObject().GetComponent<Runner>());
}

// A file that is not there gives null, so callers have to test for it; ContentError is kept for
// files that exist but are broken.
TEST_F(ContentTest, MissingFilesAreEmptyResultsNotErrors) {
    EXPECT_EQ(C().LoadTemplate("Level/Nope"), nullptr);
    EXPECT_EQ(C().LoadAsset("Table/Nope"), nullptr);
    EXPECT_EQ(C().LoadTemplate("../etc/passwd"), nullptr);  // never leaves the content folder
}

TEST_F(ContentTest, DataAssetsReadStructListsAndAreShared) {
    WriteContent("Table/Levels", R"({"type": "TestTable", "Rows": [{"LevelID": 1, "Name": "a"}, {"LevelID": 2, "Name": "b"}]})");
    auto* t = C().Load<Table>("Table/Levels");
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->Rows.size(), 2u);
    EXPECT_EQ(t->Rows[1].Name, "b");
    EXPECT_EQ(t->loadedRows, 2);
    // The asset is shared, so a write through one pointer is seen by everyone who loads the same
    // path. The second Load returns the changed text rather than the file's.
    t->Rows[0].Name = "changed";
    EXPECT_EQ(C().Load<Table>("Table/Levels")->Rows[0].Name, "changed");
}

// Line and column count from 1 and point at the first character of the offending value, or of the
// text that breaks the syntax. The field is a path of keys and array positions joined by slashes,
// and message need only be contained in the real one.
struct BrokenCase {
    const char* name;
    const char* text;
    int line;
    int column;
    const char* field;
    const char* message;
};

class ContentErrorTest : public ContentTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(ContentErrorTest, NamesFilePositionAndFieldAndBuildsNothing) {
    const BrokenCase& c = GetParam();
    WriteContent("Level/Broken", c.text);
    // Taken before the load, because a failed load must leave no half-built objects behind.
    size_t before = engine->ObjectCount();
    try {
        C().LoadTemplate("Level/Broken");
        FAIL() << "expected a ContentError";
    } catch (const engine::ContentError& e) {
        EXPECT_NE(e.file.find("Level/Broken.json"), std::string::npos);
        EXPECT_EQ(e.line, c.line) << e.what();
        EXPECT_EQ(e.column, c.column) << e.what();
        EXPECT_EQ(e.field, c.field) << e.what();
        EXPECT_NE(e.message.find(c.message), std::string::npos) << e.what();
    }
    EXPECT_EQ(engine->ObjectCount(), before);
    EXPECT_THROW(C().LoadTemplate("Level/Broken"), engine::ContentError);  // not cached as good
}

// WrongType shows how a position is counted: on the third line the value "fast" begins at column
// 37, after four spaces, the type and the key. Syntax and BeyondADouble have an empty field
// because the text fails while being parsed, before it is matched to fields. 4294967297 is 2^32 +
// 1 and would become 1 if cut to 32 bits, so the range has to be checked before the value is
// narrowed. The function at the end turns the case name into the test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentErrorTest,
    ::testing::Values(
        BrokenCase{"Syntax", "{\n  \"name\": \"x\",\n  \"children\": [\n}", 4, 1, "", "syntax error"},
        BrokenCase{"WrongType",
                   "{\n  \"components\": [\n    {\"type\": \"TestRunner\", \"Speed\": \"fast\"}\n  ]\n}", 3,
                   37, "components/0/Speed", "expected a number, got a string"},
        BrokenCase{"UnknownComponent", "{\"components\": [{\"type\": \"Nope\"}]}", 1, 26, "components/0/type",
                   "no component type named \"Nope\""},
        BrokenCase{"UnknownField", "{\"components\": [{\"type\": \"TestRunner\", \"Sped\": 1}]}", 1, 48,
                   "components/0/Sped", "has no field \"Sped\""},
        BrokenCase{"DanglingPath",
                   "{\"children\": [{\"name\": \"a\", \"components\": [{\"type\": \"TestRunner\", "
                   "\"Target\": \"b\"}]}]}",
                   1, 77, "children/0/components/0/Target", "no object at \"b\""},
        BrokenCase{"BadChildInsideNested", "{\"children\": [{\"children\": [{\"position\": [1, 2]}]}]}", 1,
                   42, "children/0/children/0/position", "expected [x, y, z]"},
        // Numbers beyond a double, beyond the field's C++ type, or outside its declared range.
        BrokenCase{"BeyondADouble", "{\"name\": \"x\",\n \"position\": [0, 1e400, 0]}", 2, 18, "",
                   "the number 1e400 is beyond the range of a double"},
        BrokenCase{"BeyondAFloat", "{\"components\": [{\"type\": \"TestRunner\", \"Speed\": 1e308}]}", 1, 49,
                   "components/0/Speed", "expected a finite number within the range of a float, got 1e+308"},
        BrokenCase{"BeyondAnInt", "{\"components\": [{\"type\": \"TestRunner\", \"Lane\": 4294967297}]}", 1,
                   48, "components/0/Lane",
                   "expected an integer from -2147483648 to 2147483647, got 4294967297"},
        BrokenCase{"DurationTooLong", "{\"components\": [{\"type\": \"TestRunner\", \"Wait\": 1e308}]}", 1,
                   48, "components/0/Wait", "expected a duration in seconds from 0 to 86400, got 1e+308"},
        BrokenCase{"NegativeDuration", "{\"components\": [{\"type\": \"TestRunner\", \"Delay\": -0.5}]}", 1,
                   49, "components/0/Delay", "expected a duration in seconds from 0 to 86400, got -0.5"},
        BrokenCase{"ElementOutOfRange", "{\"components\": [{\"type\": \"TestRunner\", \"Counts\": [1, 10]}]}",
                   1, 54, "components/0/Counts/1", "expected a count from 1 to 9, got 10"},
        BrokenCase{"LayerBeyondAnInt", "{\"layer\": 4294967297}", 1, 11, "layer", "no layer 4294967297"},
        BrokenCase{"UnknownShape", "{\"components\": [{\"type\": \"Renderer\", \"Shape\": 99999}]}", 1, 47,
                   "components/0/Shape", "expected one of \"None\", \"Box\""},
        BrokenCase{"UnknownShapeName", "{\"components\": [{\"type\": \"Renderer\", \"Shape\": \"Cube\"}]}", 1,
                   47, "components/0/Shape", "got \"Cube\""}),
    [](const ::testing::TestParamInfo<BrokenCase>& i) { return std::string(i.param.name); });

// Nesting is limited before it can exhaust the stack: objects 64 deep, JSON 256 deep, templates
// including templates 64 deep.
TEST_F(ContentTest, DeepNestingIsABrokenFileNotACrash) {
    // Wraps the leaf from the inside out, so nested(2) is a leaf within two parents. Each wrapper
    // puts 14 characters and two open brackets, "{" and "[", in front.
    auto nested = [](int depth) {
        std::string objects = "{\"name\": \"leaf\"}";
        for (int i = 0; i < depth; ++i) objects = "{\"children\": [" + objects + "]}";
        return objects;
    };
    std::string field;
    // The expected path has 64 steps, children/0/children/0 and so on, with a slash before each
    // but the first.
    for (int i = 0; i < 64; ++i) field += (field.empty() ? "" : "/") + std::string("children/0");
    // 100 wrappers open 201 brackets with the leaf's, under the JSON limit of 256, so the object
    // limit of 64 is the one that answers. 20000 wrappers break the JSON limit first.
    WriteContent("Level/DeepObjects", nested(100));
    WriteContent("Level/VeryDeepObjects", nested(20000));

    std::string arrays = std::string(300, '[') + std::string(300, ']');
    WriteContent("Level/DeepJson",
                 "{\"components\": [{\"type\": \"TestRunner\",\n \"Range\": " + arrays + "}]}");

    // Each file includes the next. Chain69 names a Chain70 that is never written, but the limit of
    // 64 stops the load before it gets there.
    for (int i = 0; i < 70; ++i)
        WriteContent("Level/Chain" + std::to_string(i),
                     "{\"children\": [{\"template\": \"Level/Chain" + std::to_string(i + 1) + "\"}]}");

    size_t before = engine->ObjectCount();
    try {
        C().LoadTemplate("Level/DeepObjects");
        FAIL() << "expected a ContentError";
    } catch (const engine::ContentError& e) {
        EXPECT_EQ(e.field, field);
        EXPECT_EQ(e.line, 1);
        // The 65th object starts after 64 wrappers of 14 characters: 1 + 896 = column 897.
        EXPECT_EQ(e.column, 1 + 14 * 64);
        EXPECT_EQ(e.message, "objects nested more than 64 levels deep");
    }
    try {
        C().LoadTemplate("Level/VeryDeepObjects");
        FAIL() << "expected a ContentError";
    } catch (const engine::ContentError& e) {
        EXPECT_EQ(e.column, 1 + 7 * 256);  // the 257th bracket: "{" and "[" alternate
        EXPECT_EQ(e.message, "nested more than 256 levels deep");
    }
    try {
        C().LoadTemplate("Level/DeepJson");
        FAIL() << "expected a ContentError";
    } catch (const engine::ContentError& e) {
        EXPECT_EQ(e.line, 2);
        // The first array opens at column 11. With three levels around it 253 arrays still fit,
        // and the next one, at column 264, is level 257.
        EXPECT_EQ(e.column, 11 + 253);  // three levels are the object, its components and the component
        EXPECT_EQ(e.message, "nested more than 256 levels deep");
    }
    try {
        C().LoadTemplate("Level/Chain0");
        FAIL() << "expected a ContentError";
    } catch (const engine::ContentError& e) {
        EXPECT_NE(e.message.find("more than 64 levels deep"), std::string::npos) << e.what();
    }
    EXPECT_EQ(engine->ObjectCount(), before);
}

TEST_F(ContentTest, DeclaredRangesAcceptTheirBounds) {
    // Both ends of a range belong to it: 0 and 86400 for seconds, 1 and 9 for a count.
    WriteContent("Level/Bounds",
                 R"({"components": [{"type": "TestRunner", "Delay": 0, "Wait": 86400, "Counts": [1, 9]}]})");
    auto* r = C().LoadTemplate("Level/Bounds")->GetComponent<Runner>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Wait, 86400);
    EXPECT_EQ(r->Counts, (std::vector<int>{1, 9}));
}

TEST_F(ContentTest, ScenesLoadReplacingOrOnTopAndPersistentObjectsSurvive) {
    WriteContent("Scenes/Main", R"({"objects": [{"name": "GamePlay"}, {"name": "Camera", "tag": "MainCamera"}]})");
    WriteContent("Scenes/CoinReward", R"({"objects": [{"name": "Reward"}]})");
    auto* keeper = engine->CreateGameObject("Keeper");
    // Keeper is excepted from the replacement below, while Doomed, a plain object, goes with the
    // old scene.
    engine->DontDestroyOnLoad(keeper);
    auto* doomed = engine->CreateGameObject("Doomed");
    (void)doomed;

    std::vector<std::string> loaded;
    engine->AddSceneLoadedListener([&](engine::Scene& s, engine::LoadSceneMode) { loaded.push_back(s.GetName()); });
    engine->LoadScene("Main");
    EXPECT_EQ(engine->Find("GamePlay"), nullptr);  // a load takes effect in the next frame
    Step();
    EXPECT_NE(engine->Find("GamePlay"), nullptr);
    EXPECT_EQ(engine->Find("Doomed"), nullptr);
    EXPECT_EQ(engine->Find("Keeper"), keeper);
    EXPECT_EQ(engine->FindWithTag("MainCamera")->GetName(), "Camera");

    engine->LoadScene("CoinReward", engine::LoadSceneMode::Additive);
    Step();
    EXPECT_NE(engine->Find("Reward"), nullptr);
    EXPECT_NE(engine->Find("GamePlay"), nullptr);
    EXPECT_EQ(engine->Find("Reward")->GetScene()->GetName(), "CoinReward");
    engine->UnloadScene("CoinReward");
    Step();
    EXPECT_EQ(engine->Find("Reward"), nullptr);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Main", "CoinReward"}));
}

TEST_F(ContentTest, ReferencesBetweenASceneRootsPointAtTheLoadedObjects) {
    WriteContent("Scenes/Two", R"({"objects": [
        {"name": "A", "components": [{"type": "TestRunner", "Target": "B/Child"}]},
        {"name": "B", "children": [{"name": "Child"}]}]})");
    // LoadSceneNow acts at once, so the objects can be found without a Step.
    engine->LoadSceneNow("Two");
    auto* a = engine->Find("A")->GetComponent<Runner>();
    // In a scene a path starts with the name of a root object. A points into B, which is listed
    // after it, so references are resolved once the roots are built.
    EXPECT_EQ(a->Target, &engine->Find("B")->GetTransform().Find("Child")->GetGameObject());
    EXPECT_EQ(engine->Find("A")->GetScene(), engine->GetActiveScene());
    EXPECT_EQ(engine->GetActiveScene()->RootObjects().size(), 2u);
}

TEST_F(ContentTest, ABrokenSceneChangesNothing) {
    WriteContent("Scenes/Bad", R"({"objects": [{"name": 3}]})");
    engine->CreateGameObject("Old");
    try {
        engine->LoadSceneNow("Bad");
        FAIL();
    } catch (const engine::ContentError& e) {
        EXPECT_EQ(e.field, "objects/0/name");
    }
    // The file has to be read and checked before the running scene is cleared; otherwise Old would
    // be gone by the time the error is thrown.
    EXPECT_NE(engine->Find("Old"), nullptr);
}

}  // namespace
