/*
 * Checks values that live both in memory and in a key-value store. Construction only sets up the
 * key and default; Init loads the stored value or the default, writes it back and notifies
 * listeners. Setting a value writes the store first and notifies afterwards, even if nothing
 * changed. Lists follow the same path but are kept as text with bars between the numbers, and
 * adding to one takes in what is already stored. Restart stands between runs of the program in the
 * tests on persistence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "engine/core/Log.h"
#include "foundation/AttrValue.h"

namespace {

class AttrValueTest : public ProfileFixture {};

// Counts the warnings logged during its own lifetime, so where it is declared decides which
// messages are included.
struct WarningCount {
    int count = 0;
    // The listener holds this object's address, so the object must stay where it is and the
    // destructor must remove the listener. The counter is declared first so that it is initialised
    // before a message can arrive.
    int handle = engine::Log::AddListener([this](spdlog::level::level_enum level, const std::string&) {
        if (level == spdlog::level::warn) ++count;
    });
    ~WarningCount() { engine::Log::RemoveListener(handle); }
};

}  // namespace

TEST_F(AttrValueTest, ConstructionDoesNotTouchTheStore) {
    IntAttrValue i("i", 5);
    BoolAttrValue b("b", true);
    StringAttrValue s("s", "abc");
    IntListAttrValue l("l", "1|2");
    // Before Init the values are empty ones, not the defaults given to the constructors: 0 here,
    // and not 5.
    EXPECT_EQ(i.Value(), 0);
    EXPECT_FALSE(b.Value());
    EXPECT_EQ(s.m_value, "");
    EXPECT_TRUE(l.m_value.empty());
    for (const char* key : {"i", "b", "s", "l"}) EXPECT_FALSE(Store().HasKey(key)) << key;
}

TEST_F(AttrValueTest, MissingKeyLoadsTheDefaultStoresItAndNotifiesOnce) {
    IntAttrValue i("i", -1);
    BoolAttrValue b("b", true);
    StringAttrValue s("s", "abc");
    std::vector<std::string> seen;
    i.onChanged.Subscribe([&](int v) { seen.push_back("i" + std::to_string(v)); });
    b.onChanged.Subscribe([&](bool v) { seen.push_back(v ? "b1" : "b0"); });
    s.onChanged.Subscribe([&](const std::string& v) { seen.push_back("s" + v); });

    i.Init();
    b.Init();
    s.Init();
    EXPECT_EQ(i.Value(), -1);
    EXPECT_TRUE(b.Value());
    EXPECT_EQ(s.m_value, "abc");
    EXPECT_EQ(Store().GetInt("i", 0), -1);
    // A bool is stored as an integer, 1 for true.
    EXPECT_EQ(Store().GetInt("b", 0), 1);
    EXPECT_EQ(Store().GetString("s", ""), "abc");
    EXPECT_EQ(seen, (std::vector<std::string>{"i-1", "b1", "sabc"}));

    // Loading again repeats the same steps and gives the same result.
    i.Init();
    EXPECT_EQ(i.Value(), -1);
    // The second Init of one value adds a fourth entry: loading notifies even when the value stays
    // the same.
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(AttrValueTest, BoolReadsAnyNonZeroAsTrueAndWritesBackOneOrZero) {
    struct Case {
        int stored;
        bool loaded;
        int writtenBack;
    };
    for (Case c : {Case{2, true, 1}, Case{-3, true, 1}, Case{1, true, 1}, Case{0, false, 0}}) {
        SCOPED_TRACE(c.stored);
        Store().SetInt("flag", c.stored);
        // The default is the opposite of the expected result, so a pass proves that the value came
        // from the store.
        BoolAttrValue b("flag", !c.loaded);
        b.Init();
        EXPECT_EQ(b.Value(), c.loaded);
        // A stored 2 loads as true and is rewritten as 1. The fallback 99 would reveal a missing
        // key, as it is neither 0 nor 1.
        EXPECT_EQ(Store().GetInt("flag", 99), c.writtenBack);
    }
    // A string under a bool's key is not a stored bool: the default is used.
    Store().SetString("flag", "1");
    // The default is false while the text reads "1", so parsing the text by mistake would show up
    // as true.
    BoolAttrValue b("flag", false);
    b.Init();
    EXPECT_FALSE(b.Value());
    // Init has also replaced the text with an integer 0.
    EXPECT_EQ(Store().GetInt("flag", 99), 0);
}

TEST_F(AttrValueTest, SettingTheSameValueWritesAndNotifiesAgain) {
    IntAttrValue coins("Coins", 0);
    coins.Init();
    std::vector<int> seen;
    coins.onChanged.Subscribe([&](int v) { seen.push_back(v); });
    coins.Value(4);
    Store().SetInt("Coins", 99);  // so that a skipped write would show
    coins.Value(4);
    EXPECT_EQ(Store().GetInt("Coins", 0), 4);
    EXPECT_EQ(seen, (std::vector<int>{4, 4}));
}

TEST_F(AttrValueTest, ListenersRunInOrderAfterTheWriteAndStopOnUnsubscribe) {
    IntAttrValue coins("Coins", 0);
    std::vector<std::string> seen;
    // The listener reads the store while it runs. Had it been called before the write, the entry
    // would end in the fallback -1.
    int first = coins.onChanged.Subscribe([&](int v) {
        seen.push_back("first " + std::to_string(v) + " stored " +
                       std::to_string(Store().GetInt("Coins", -1)));
    });
    coins.onChanged.Subscribe([&](int v) { seen.push_back("second " + std::to_string(v)); });
    // There was no Init before this; setting a value does not depend on an earlier load.
    coins.Value(3);
    coins.onChanged.Unsubscribe(first);
    coins.Value(5);
    EXPECT_EQ(seen, (std::vector<std::string>{"first 3 stored 3", "second 3", "second 5"}));

    // With nobody listening a change only writes the store.
    StringAttrValue name("UserName", "");
    name.Value("Ann");
    EXPECT_EQ(name.m_value, "Ann");
    EXPECT_EQ(Store().GetString("UserName", ""), "Ann");
}

TEST_F(AttrValueTest, SameKeySharesTheStoredValueButNotTheMemoryCopy) {
    IntAttrValue a("Coins", 0);
    IntAttrValue b("Coins", 0);
    a.Init();
    b.Init();
    a.Value(10);
    // Writing through one object changes the store but not the other object's copy, which stays at
    // 0 until it is loaded again.
    EXPECT_EQ(b.Value(), 0);
    b.Init();
    EXPECT_EQ(b.Value(), 10);
}

TEST_F(AttrValueTest, ListIsStoredAsBarSeparatedText) {
    struct Case {
        std::vector<int> added;
        const char* text;
    };
    // The smallest int is written as a subtraction because 2147483648 does not fit an int literal,
    // so negating it would not give an int.
    const Case cases[] = {
        {{3, 7, 12}, "3|7|12"}, {{5}, "5"}, {{-4}, "-4"}, {{-2147483647 - 1, 0}, "-2147483648|0"}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Every case gets a fresh key, since Add would otherwise continue the list stored by the
        // case before.
        IntListAttrValue list("list" + std::to_string(n++), "");
        std::vector<std::string> seen;
        list.onChanged.Subscribe([&](const std::vector<int>& v) {
            EXPECT_EQ(&v, &list.m_value);  // the list itself
            seen.push_back(Store().GetString(list.Name, "<missing>"));
        });
        for (int v : c.added) list.Add(v);
        EXPECT_EQ(Store().GetString(list.Name, ""), c.text);
        EXPECT_EQ(list.m_value, c.added);
        // One notification per added element, not one for the finished list.
        ASSERT_EQ(seen.size(), c.added.size());
        EXPECT_EQ(seen.back(), c.text);  // listeners run after the write
    }
    // Without Init the list in memory is empty, and Save writes that rather than the default "9".
    // The fallback text tells an empty stored string from a missing key.
    IntListAttrValue empty("empty", "9");
    empty.Save();
    EXPECT_EQ(Store().GetString("empty", "<missing>"), "");
}

TEST_F(AttrValueTest, ListKeepsEarlierElementsAcrossARestart) {
    {
        // The scope ends this object before the restart, so the next part cannot lean on its
        // memory copy.
        IntListAttrValue unlocked("UnlockedSkin", "");
        unlocked.Init();
        unlocked.Add(3);
        unlocked.Add(7);
    }
    Restart();
    {
        // Adding straight away, with no Init, must not drop what an earlier run stored.
        IntListAttrValue unlocked("UnlockedSkin", "");
        // Add must load the stored "3|7" before appending; appending to the empty memory copy
        // would store just "12".
        unlocked.Add(12);
        EXPECT_EQ(Store().GetString("UnlockedSkin", ""), "3|7|12");
    }
    Restart();
    IntListAttrValue unlocked("UnlockedSkin", "");
    int notified = 0;
    unlocked.onChanged.Subscribe([&](const std::vector<int>&) { ++notified; });
    unlocked.Init();
    EXPECT_EQ(unlocked.m_value, (std::vector<int>{3, 7, 12}));
    // Loading three elements is one change, so there is one notification.
    EXPECT_EQ(notified, 1);
}

TEST_F(AttrValueTest, ListLoadSkipsAndLogsPiecesThatAreNotIntegers) {
    struct Case {
        const char* stored;
        std::vector<int> loaded;
        int warnings;
        const char* writtenBack;
    };
    // A piece must be an integer from its first character to its last: "12x", " 5" and "+6" each
    // give a warning and are dropped. A number too large for an int is dropped likewise. An empty
    // piece between or after bars also warns, but a wholly empty text is simply an empty list.
    const Case cases[] = {
        {"3|7|12", {3, 7, 12}, 0, "3|7|12"},
        {"", {}, 0, ""},
        {"-4|0", {-4, 0}, 0, "-4|0"},
        {"3|x|7", {3, 7}, 1, "3|7"},
        {"3||7", {3, 7}, 1, "3|7"},
        {"1|", {1}, 1, "1"},
        {"12x| 5|+6", {}, 3, ""},
        {"99999999999|2", {2}, 1, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Store().SetString("list", c.stored);
        // The default "1" must not appear in any result: a stored text with no usable piece gives
        // an empty list, not the default.
        IntListAttrValue list("list", "1");
        // Created after the setup and right before Init, so that it counts the warnings of this
        // load.
        WarningCount log;
        list.Init();
        EXPECT_EQ(list.m_value, c.loaded);
        EXPECT_EQ(log.count, c.warnings);
        EXPECT_EQ(Store().GetString("list", "<missing>"), c.writtenBack);
    }
}

TEST_F(AttrValueTest, ListUsesItsDefaultWhenTheKeyIsMissingOrNotText) {
    IntListAttrValue missing("missing", "1|2");
    missing.Init();
    EXPECT_EQ(missing.m_value, (std::vector<int>{1, 2}));
    EXPECT_EQ(Store().GetString("missing", ""), "1|2");

    Store().SetInt("number", 5);
    IntListAttrValue number("number", "4");
    // The stored integer is not list text, so Add starts from the default "4", appends 6 and
    // replaces the integer with "4|6".
    number.Add(6);
    EXPECT_EQ(Store().GetString("number", ""), "4|6");
}
