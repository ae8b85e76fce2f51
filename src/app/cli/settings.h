#pragma once
#include <string>
#include <vector>

#include "commands/command_io.h"

namespace velor {

// One line "key = value" of the settings file.
struct Setting {
    OptionValue option;  // the key is an option's long name
    int line = 0;        // from 1
};

// The settings in force: the file they came from (empty when there is
// none), its settings in the order written, or the one problem that makes
// the file unusable.
struct Settings {
    std::string path;
    std::vector<Setting> values;
    std::string error;  // "velor: FILE:LINE: ..." without a line feed; empty when read
};

// Where the settings file is: the file VELOR_CONFIG names when it is set and
// not empty, else $XDG_CONFIG_HOME/velor/velor.conf, else
// $HOME/.config/velor/velor.conf; empty when none of these can be formed.
// named is set when the path came from VELOR_CONFIG, which must then exist.
std::string settings_path(bool& named);

// Reads the settings file: lines "key = value" (blanks around key and value
// ignored), blank lines and lines whose first non-blank is "#" skipped. A
// key is the long name of an option marked as a setting in the option table;
// its value is checked as the command line checks it. A file that does not
// exist is no settings (unless VELOR_CONFIG named it); one that cannot be
// read, an unknown key, a key given twice, a line that is no "key = value"
// and a bad value are errors naming the file, the line and the accepted
// values. At most 64 KiB and 1,000 lines are read.
Settings read_settings();

// The options with the settings that go with them added after them: a
// setting is added when its option goes with the commands in the mask and
// is not given among the options, and when it applies to what they ask for
// (the dasa's settings with the dasa, the charts' with an SVG, --vargas with
// JSON or a batch). The command line's own options thus win.
OptionValues with_settings(const OptionValues& options, const Settings& settings, unsigned commands);

// What `velor config` prints: the file in use, then every option that may be
// a setting with its value and where it came from.
std::string settings_text(const Settings& settings);

}  // namespace velor
