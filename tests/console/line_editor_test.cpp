#include "console/line_editor.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "support/fed_console.h"

namespace velor {
namespace {

using testing::FedConsole;

struct Edited {
    bool entered;
    std::string text;
    std::string shown;
};

Edited edit(std::string_view script, int width, std::string_view default_text) {
    FedConsole fed(script);
    // 58 characters and the terminating zero, on which the conversion to std::string below relies.
    std::array<char, 59> text{};
    const bool entered = edit_line(fed.console, width, text, default_text);
    return {entered, std::string(text.data()), fed.output()};
}

TEST(EditLine, EnterAcceptsTheDefaultShownAlreadyTyped) {
    const Edited e = edit("\n", 5, "1991");
    EXPECT_TRUE(e.entered);
    EXPECT_EQ(e.text, "1991");
    EXPECT_EQ(e.shown, "1991");  // Enter itself is not echoed
}

TEST(EditLine, CarriageReturnEndsTheLineLikeLineFeed) {
    const Edited e = edit("7\rrest", 5, "");
    EXPECT_EQ(e.text, "7");
}

TEST(EditLine, TypedCharactersAreAppendedToTheDefault) {
    const Edited e = edit("2\n", 5, "1991");
    EXPECT_EQ(e.text, "19912");
    EXPECT_EQ(e.shown, "19912");
}

// Two erasures turn 1991 into 19, then 4 makes 194. The literal is split because "\x7f4" would be
// read as one hex escape.
TEST(EditLine, BackspaceAsEightOrDeleteErasesAndIsShownAsBackspaceBlankBackspace) {
    const Edited e = edit("\b\x7f" "4\n", 5, "1991");
    EXPECT_EQ(e.text, "194");
    EXPECT_EQ(e.shown, "1991\b \b\b \b4");
}

// Five erasures meet two characters: the first two each write backspace, blank, backspace, and the
// other three must write nothing, or the cursor would move into the prompt.
TEST(EditLine, BackspaceAtAnEmptyFieldDoesNothing) {
    const Edited e = edit("\b\b\x7f\b\x7f" "5\n", 2, "12");
    EXPECT_EQ(e.text, "5");
    EXPECT_EQ(e.shown, "12\b \b\b \b5");
}

TEST(EditLine, KeysBeyondTheWidthAreNeitherHeldNorShown) {
    const Edited e = edit("12345\n", 2, "");
    EXPECT_EQ(e.text, "12");
    EXPECT_EQ(e.shown, "12");
}

TEST(EditLine, EnterAtTheWidthLimitEndsTheLine) {
    const Edited e = edit("\n", 4, "1234");
    EXPECT_TRUE(e.entered);
    EXPECT_EQ(e.text, "1234");
}

// The tab takes a place in the text without being shown. In the second script the backspace
// removes the tab and not the 'a' before it.
TEST(EditLine, ControlKeysAreHeldSilentlyAndEraseLikeAnyOther) {
    Edited e = edit("a\tb\n", 10, "");
    EXPECT_EQ(e.text, "a\tb");
    EXPECT_EQ(e.shown, "ab");
    e = edit("a\t\bb\n", 10, "");
    EXPECT_EQ(e.text, "ab");
}

TEST(EditLine, ExtendedKeysAreIgnoredWhole) {
    const Edited e = edit("\x1b[D\x1b[3~x\x1bOH\n", 5, "ab");
    EXPECT_EQ(e.text, "abx");
    EXPECT_EQ(e.shown, "abx");
}

TEST(EditLine, NameFieldHoldsAtMost58CharactersWhateverIsTyped) {
    const std::string typed(70, 'n');
    const Edited e = edit(typed + "\n", 58, "");
    EXPECT_EQ(e.text, std::string(58, 'n'));
    EXPECT_EQ(e.shown, std::string(58, 'n'));
}

// Text and default share the same memory here, so clearing the text before the default is read
// would lose "Ravi". The copy writes no terminator; the zero-filled array supplies it.
TEST(EditLine, TheTextMayBeItsOwnDefault) {
    FedConsole fed("\bx\n");
    std::array<char, 59> name{};
    std::string_view("Ravi").copy(name.data(), 4);
    ASSERT_TRUE(edit_line(fed.console, 58, name, std::string_view(name.data())));
    EXPECT_EQ(std::string(name.data()), "Ravx");
}

TEST(EditLine, WidthIsCutToTheRoomOfTheText) {
    FedConsole fed("abcdefgh\n");
    std::array<char, 8> guarded{};
    // The filler makes a write past the fourth cell visible. Both the width of 58 and the
    // eight-character default exceed the room, so "123" and its zero fill the span and the typed
    // letters find no place.
    guarded.fill('#');
    // Only the first four cells are the text: room for three characters.
    ASSERT_TRUE(edit_line(fed.console, 58, std::span<char>(guarded.data(), 4), "12345678"));
    EXPECT_EQ(std::string(guarded.data()), "123");
    EXPECT_EQ(std::string(guarded.data() + 4, 4), "####");
}

TEST(EditLine, EndOfInputBeforeEnterReportsItAndKeepsWhatWasTyped) {
    const Edited e = edit("19", 5, "");
    EXPECT_FALSE(e.entered);
    EXPECT_EQ(e.text, "19");
}

// Ctrl-D in a field on a terminal ends the input, whatever the field holds;
// from a script the byte is held as any control key.
TEST(EditLine, CtrlDOnATerminalEndsTheInputFromAScriptItIsAKey) {
    for (const bool terminal : {true, false}) {
        FedConsole fed("19\x04" "7\n");
        fed.console.terminal = terminal;
        std::array<char, 8> text{};
        const bool entered = edit_line(fed.console, 5, text, "");
        EXPECT_EQ(entered, !terminal) << terminal;
        EXPECT_EQ(fed.console.ended, terminal) << terminal;
        EXPECT_EQ(std::string(text.data()), terminal ? "19" : "19\x04" "7") << terminal;
    }
}

// The answer leaves "es please\n" unread. Unless edit_line dropped it first, the field would take
// "es pl" and end at that line feed.
TEST(EditLine, DiscardsTheRestOfTheLastAnswerButNotKeysTypedAhead) {
    FedConsole fed("yes please\nab\n");
    ASSERT_EQ(read_answer(fed.console), 'y');
    std::array<char, 6> text{};
    ASSERT_TRUE(edit_line(fed.console, 5, text, ""));
    EXPECT_EQ(std::string(text.data()), "ab");
}

}  // namespace
}  // namespace velor
