#include "cli/command_line.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>

#include "cli/arguments.h"
#include "cli/batch_command.h"
#include "cli/commands.h"
#include "cli/horoscope_command.h"
#include "cli/options.h"
#include "cli/usage.h"
#include "dialogue/main_flow.h"

#ifndef VELOR_VERSION
#error "VELOR_VERSION is set by the build"
#endif

namespace velor {
namespace {

int write_text(const std::string& text) {
    CommandOutput output;
    output.out = text;
    return write_command_output(output);
}

std::string command_names() {
    std::string names;
    for (const CommandSpec& command : command_table()) {
        if (!names.empty()) names += ", ";
        names += command.name;
    }
    return names + " or help";
}

int unknown_command(std::string_view word) {
    std::string message = "velor: unknown command " + quoted(word) + "; ";
    for (const CommandSpec& command : command_table()) {
        if (edit_distance(word, command.name, 2) <= 2) {
            message += "did you mean " + std::string(command.name) + "? ";
            break;
        }
    }
    message += "the commands are " + command_names() + "\n";
    std::fputs(message.c_str(), stderr);
    return 2;
}

// `velor help [NAME]`.
int help_command(std::span<char* const> arguments) {
    if (arguments.empty()) return write_text(usage_text());
    if (arguments.size() > 1) {
        std::fputs("velor: help takes one command's name at most\n", stderr);
        return 2;
    }
    const CommandSpec* command = find_command(arguments[0]);
    if (command == nullptr) return unknown_command(arguments[0]);
    return write_text(command_usage_text(*command));
}

// The arguments before the first option, joined by spaces into one
// "--text=WORDS" in their place; empty when there are none.
std::string leading_words_as_text(std::vector<char*>& held) {
    std::size_t words = 0;
    std::string text = "--text=";
    while (words < held.size() && held[words][0] != '-') {
        if (words > 0) text += ' ';
        text += held[words++];
    }
    if (words == 0) return {};
    held.erase(held.begin(), held.begin() + static_cast<long>(words));
    return text;
}

// `velor NAME [options]`: the options of that command split and run.
int run_named_command(const CommandSpec& command, std::span<char* const> arguments) {
    std::vector<char*> held(arguments.begin(), arguments.end());
    // `velor batch FILE` names the file without --batch.
    static char batch_option[] = "--batch";
    if (command.name == "batch" && !held.empty() &&
        (held[0][0] != '-' || std::strcmp(held[0], "-") == 0))
        held.insert(held.begin(), batch_option);
    // `velor places São Paulo`: the words before the first option are the text.
    std::string place_text;
    if (command.name == "places") place_text = leading_words_as_text(held);
    if (!place_text.empty()) held.insert(held.begin(), place_text.data());
    const ArgumentSplit split = split_arguments(held, command.bit);
    if (split.error.empty() && split.asked == "help") return write_text(command_usage_text(command));
    if (split.error.empty() && split.asked == "version")
        return write_text(std::string(program_version()) + "\n");
    if (!split.error.empty()) {
        std::fprintf(stderr, "%s\n", split.error.c_str());
        return 2;
    }
    if (command.stream != nullptr) return command.stream(split.options);
    return write_command_output(command.run(split.options));
}

// A word that can name a command: letters, and hyphens after the first. Any
// other first argument is read as the options of a command line without a
// command word, where a stray value is told as such.
bool command_word(std::string_view word) {
    if (word.empty() || !std::isalpha(static_cast<unsigned char>(word[0]))) return false;
    for (const char c : word)
        if (!std::isalpha(static_cast<unsigned char>(c)) && c != '-') return false;
    return true;
}

}  // namespace

const char* program_version() { return "velor " VELOR_VERSION; }

int run_command_line(int argc, char** argv) {
    if (argc > 1 && command_word(argv[1])) {
        const std::span<char* const> rest(argv + 2, argc - 2);
        if (std::strcmp(argv[1], "help") == 0) return help_command(rest);
        const CommandSpec* command = find_command(argv[1]);
        if (command == nullptr) return unknown_command(argv[1]);
        return run_named_command(*command, rest);
    }
    const CommandLineParse parse = parse_command_line(argc, argv);
    if (!parse.error.empty()) {
        std::fprintf(stderr, "%s\n", parse.error.c_str());
        return 2;
    }
    switch (parse.command.action) {
        case CommandAction::help: return write_text(usage_text());
        case CommandAction::version: return write_text(std::string(program_version()) + "\n");
        case CommandAction::batch: return batch_command(parse.command);
        case CommandAction::panchangam: return write_command_output(panchangam_command(parse.command));
        case CommandAction::dialogue:
            return run_program(parse.command.dialogue_in_zone ? &parse.command.request.zone : nullptr,
                               parse.command.request.ayanamsa);
        case CommandAction::cast: break;
    }
    return write_command_output(cast_horoscope_command(parse.command));
}

}  // namespace velor
