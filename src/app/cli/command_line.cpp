#include "cli/command_line.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>

#include "commands/arguments.h"
#include "commands/batch_command.h"
#include "cli/commands.h"
#include "commands/version.h"
#include "commands/horoscope_command.h"
#include "commands/option_table.h"
#include "commands/options.h"
#include "cli/settings.h"
#include "cli/usage.h"
#include "dialogue/main_flow.h"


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

// What --version prints: the version and the release, then the data's
// attribution.
std::string version_text() {
    return std::string(program_version()) + "\nPlace data from GeoNames (geonames.org), CC BY 4.0\n";
}

// Takes the named flag out of the options; whether it was there.
bool take_option(OptionValues& options, std::string_view name) {
    for (auto it = options.begin(); it != options.end(); ++it) {
        if (it->name == name) {
            options.erase(it);
            return true;
        }
    }
    return false;
}

// `velor config`: the settings in force.
CommandOutput config_output(bool settings_read) {
    if (!settings_read) {
        CommandOutput output;
        output.out = "no settings file (--no-config)\n";
        return output;
    }
    const Settings settings = read_settings();
    if (!settings.error.empty()) return usage_error(std::string_view(settings.error).substr(7));
    CommandOutput output;
    output.out = settings_text(settings);
    return output;
}

// The command a command line without a command word makes of its options,
// as the option table's bit: the batch, the panchangam, the dialogue in a
// zone or a zodiac (--zone, --fold and --ayanamsa alone) or in local time by
// place (--local, with --fold and --ayanamsa), or a horoscope.
unsigned command_of(const OptionValues& options) {
    if (has_option(options, "batch")) return for_batch;
    if (has_option(options, "panchangam")) return for_panchangam;
    bool dialogue = has_option(options, "zone") || has_option(options, "ayanamsa") ||
                    has_option(options, "local");
    for (const OptionValue& option : options)
        if (option.name != "zone" && option.name != "fold" && option.name != "ayanamsa" &&
            option.name != "local")
            dialogue = false;
    return dialogue ? for_dialogue : for_horoscope;
}

// Whether an argument is an option that takes the next one as its value.
bool takes_value(std::string_view argument, unsigned commands) {
    if (argument.substr(0, 2) != "--" || argument.find('=') != std::string_view::npos) return false;
    const OptionSpec* option = resolve_option(argument.substr(2), commands);
    return option != nullptr && !option->value_name.empty();
}

// `velor NAME [options]`: the options of that command split and run.
int run_named_command(const CommandSpec& command, std::span<char* const> arguments) {
    // The command's plain argument (`velor batch FILE`, `velor calendar
    // 2027`) stands for its option, wherever it stands; "-" is plain too.
    std::vector<std::string> spelt;
    std::vector<char*> held;
    bool plain_taken = command.plain.empty();
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const bool plain = argument == "-" || argument.empty() || argument[0] != '-';
        if (plain && !plain_taken && (i == 0 || !takes_value(arguments[i - 1], command.bit))) {
            spelt.push_back("--" + std::string(command.plain) + "=" + std::string(argument));
            plain_taken = true;
        } else {
            spelt.emplace_back(argument);
        }
    }
    for (std::string& argument : spelt) held.push_back(argument.data());
    ArgumentSplit split = split_arguments(held, command.bit);
    if (split.error.empty() && split.asked == "help") return write_text(command_usage_text(command));
    if (split.error.empty() && split.asked == "version")
        return write_text(version_text());
    if (!split.error.empty()) {
        std::fprintf(stderr, "%s\n", split.error.c_str());
        return 2;
    }
    const bool settings_read = !take_option(split.options, "no-config");
    if (command.name == "config") return write_command_output(config_output(settings_read));
    const Settings settings = settings_read ? read_settings() : Settings{};
    if (!settings.error.empty()) {
        std::fprintf(stderr, "%s\n", settings.error.c_str());
        return 2;
    }
    const OptionValues options = with_settings(split.options, settings, command.bit);
    if (command.stream != nullptr) return command.stream(options);
    return write_command_output(command.run(options));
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


int run_command_line(int argc, char** argv) {
    if (argc > 1 && command_word(argv[1])) {
        const std::span<char* const> rest(argv + 2, argc - 2);
        if (std::strcmp(argv[1], "help") == 0) return help_command(rest);
        const CommandSpec* command = find_command(argv[1]);
        if (command == nullptr) return unknown_command(argv[1]);
        return run_named_command(*command, rest);
    }
    ArgumentSplit split =
        split_arguments(std::span<char* const>(argv + 1, argc - 1), for_no_command);
    const bool settings_read = !take_option(split.options, "no-config");
    if (!settings_read && split.options.empty() && split.error.empty() && split.asked.empty())
        return run_program();  // `velor --no-config`: the dialogue, as without arguments
    // The settings apply to what the command line's own options ask for;
    // the dialogue takes none.
    Settings settings;
    const unsigned command = command_of(split.options);
    if (settings_read && split.error.empty() && split.asked.empty() && command != for_dialogue)
        settings = read_settings();
    if (!settings.error.empty()) {
        std::fprintf(stderr, "%s\n", settings.error.c_str());
        return 2;
    }
    const CommandLineParse parse =
        read_options(with_settings(split.options, settings, command), split.error, split.asked);
    if (!parse.error.empty()) {
        std::fprintf(stderr, "%s\n", parse.error.c_str());
        return 2;
    }
    switch (parse.command.action) {
        case CommandAction::help: return write_text(usage_text());
        case CommandAction::version: return write_text(version_text());
        case CommandAction::batch: return batch_command(parse.command);
        case CommandAction::panchangam: return write_command_output(panchangam_command(parse.command));
        case CommandAction::dialogue:
            if (parse.command.dialogue_local)
                return run_program_local(parse.command.request.zone.fold, parse.command.request.ayanamsa);
            return run_program(parse.command.dialogue_in_zone ? &parse.command.request.zone : nullptr,
                               parse.command.request.ayanamsa);
        case CommandAction::cast: break;
    }
    return write_command_output(cast_horoscope_command(parse.command));
}

}  // namespace velor
