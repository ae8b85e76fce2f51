/*
 * Holds the help texts, the man page and the option table to one another, so that an option added
 * to or dropped from one place alone fails a test. Option names are scraped out of the prose into
 * a set and compared with the set built from the table, which catches missing and surplus names
 * alike. Further checks cover each command's own option list, line widths and the table entries
 * themselves.
 */
#include "cli/usage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "cli/commands.h"
#include "commands/option_table.h"

namespace velor {
namespace {

std::set<std::string> table_names() {
    std::set<std::string> names;
    for (const OptionSpec& option : option_table()) names.insert(std::string(option.name));
    return names;
}

// The option names a text mentions, "--name" (or "\-\-name" in the man page's
// roff, hyphens inside the name escaped too).
std::set<std::string> mentioned(const std::string& text, bool roff) {
    std::set<std::string> names;
    const std::string dash = roff ? "\\-" : "-";
    const std::string start = dash + dash;
    // Each search resumes just past the name last read, because the body leaves at on the
    // character before i.
    for (std::size_t at = text.find(start); at != std::string::npos; at = text.find(start, at + 1)) {
        std::size_t i = at + start.size();
        std::string name;
        for (;;) {
            const std::size_t letters = i;
            while (i < text.size() && text[i] >= 'a' && text[i] <= 'z') name += text[i++];
            if (i == letters) break;
            // A hyphen joins the name only when a lowercase letter follows, so "--ab-cd," gives
            // "ab-cd" while "--ab-" gives "ab". The length test comes first to keep the index
            // inside the text.
            if (text.compare(i, dash.size(), dash) != 0 || i + dash.size() >= text.size() ||
                text[i + dash.size()] < 'a' || text[i + dash.size()] > 'z')
                break;
            name += '-';
            i += dash.size();
        }
        if (!name.empty() && name.back() != '-') names.insert(name);
        at = i - 1;
    }
    return names;
}

TEST(Usage, TheHelpAndTheManPageNameEveryOptionOfTheTableAndNoOther) {
    EXPECT_EQ(mentioned(usage_text(), false), table_names());
    std::ifstream in(VELOR_MAN_PAGE);
    ASSERT_TRUE(in) << VELOR_MAN_PAGE;
    std::stringstream man;
    man << in.rdbuf();
    EXPECT_EQ(mentioned(man.str(), true), table_names());
    for (const CommandSpec& command : command_table()) {
        EXPECT_NE(man.str().find(".B " + std::string(command.name)), std::string::npos) << command.name;
        EXPECT_NE(usage_text().find("  " + std::string(command.name) + " "), std::string::npos) << command.name;
    }
}

TEST(Usage, EveryLineFitsEightyColumnsAndEachCommandListsItsOwnOptions) {
    std::string texts = usage_text();
    for (const CommandSpec& command : command_table()) {
        const std::string text = command_usage_text(command);
        texts += text;
        for (const OptionSpec& option : option_table()) {
            // The space or newline after the name keeps "--ab" from being found inside "--ab-cd".
            const bool listed = text.find("  --" + std::string(option.name) + " ") != std::string::npos ||
                                text.find("  --" + std::string(option.name) + "\n") != std::string::npos;
            EXPECT_EQ(listed, (option.commands & command.bit) != 0) << command.name << " --" << option.name;
        }
    }
    std::istringstream lines(texts);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
}

TEST(Usage, EveryOptionHasItsHelpAndEveryValueItsAcceptedForm) {
    for (const OptionSpec& option : option_table()) {
        EXPECT_FALSE(option.help.empty()) << option.name;
        // Both fields are filled or both are empty: an option without a value has no accepted form
        // to state.
        EXPECT_EQ(option.value_name.empty(), option.accepted.empty()) << option.name;
        EXPECT_NE(option.commands, 0u) << option.name;
    }
}

}  // namespace
}  // namespace velor
