// Output files are written whole or not at all: a FIFO, a device or a
// directory at an SVG path is refused at once, before the cast and without
// waiting; a write that fails (the file-size limit, a full file system)
// leaves the file that was there as it was and no temporary file behind.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "program_run.h"
#include "spawn.h"
#include "temporary_directory.h"

namespace velor::e2e {
namespace {

const std::vector<std::string> chennai = {"--date",      "1991-09-01", "--time",     "17:30",
                                          "--longitude", "80:16",      "--latitude", "13:05"};

std::vector<std::string> with(std::vector<std::string> arguments, const std::vector<std::string>& more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

void write_text(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Each place --svg cannot write to is told in one line, exit 2, nothing on
// standard output and no zone notice before it (Asia/Kolkata in 1850 keeps
// the mean time of its city, a note that would come first if the path were
// checked after the cast); the FIFO is not opened, so nothing waits for a
// reader.
TEST(OutputFiles, AnSvgPathThatCannotBeWrittenIsRefusedAtOnceBeforeTheCast) {
    TemporaryDirectory dir;
    mkfifo(dir.file("fifo.svg").c_str(), 0666);
    mkdir(dir.file("dir.svg").c_str(), 0777);
    symlink("elsewhere.svg", dir.file("link.svg").c_str());
    struct Case {
        std::string path, why;
    } cases[] = {
        {dir.file("fifo.svg"), "it is not a regular file"},
        {"/dev/null", "it is not a regular file"},
        {dir.file("dir.svg"), "cannot write it: Is a directory"},
        {dir.file("link.svg"), "cannot write it: Too many levels of symbolic links"},
        {dir.file("missing/x.svg"), "cannot write it: No such file or directory"},
    };
    for (const Case& c : cases) {
        for (const std::string zone : {"+05:30", "Asia/Kolkata"}) {
            std::vector<std::string> arguments = with(chennai, {"--zone", zone, "--svg", c.path});
            arguments[1] = "1850-01-01";
            const ProgramRun run = run_velor_with(arguments);
            EXPECT_FALSE(run.timed_out) << c.path;
            EXPECT_EQ(run.status, 2) << c.path;
            EXPECT_EQ(run.out, "") << c.path;
            EXPECT_EQ(run.err, "velor: --svg '" + c.path + "': " + c.why + "\n") << c.path << ", " << zone;
        }
    }
    EXPECT_EQ(files_in(dir.path()), (std::vector<std::string>{"dir.svg", "fifo.svg", "link.svg"}))
        << "nothing made, the link not followed";
}

// A FIFO named like one line's file: that line is told, the others' files
// are written, nothing stalls.
TEST(OutputFiles, AFifoInTheSvgDirectoryIsOneLinesProblem) {
    TemporaryDirectory dir;
    mkfifo(dir.file("0002-b.svg").c_str(), 0666);
    const ProgramRun run = run_velor_with(
        {"--batch", "-", "--svg-dir", dir.path()},
        "1991-09-01,12:00,,0,0,a\n1991-09-01,12:00,,0,0,b\n1991-09-01,12:00,,0,0,c\n");
    EXPECT_FALSE(run.timed_out);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "velor: line 2: --svg-dir: '" + dir.file("0002-b.svg") + "': it is not a regular file\n");
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 3) << "every JSON line";
    EXPECT_EQ(files_in(dir.path()), (std::vector<std::string>{"0001-a.svg", "0002-b.svg", "0003-c.svg"}));
}

// A replaced file keeps its permission bits; a file nobody may write is
// refused as before, not replaced.
TEST(OutputFiles, AReplacedFileKeepsItsModeAndAReadOnlyOneIsRefused) {
    TemporaryDirectory dir;
    const std::string kept = dir.file("kept.svg");
    write_text(kept, "old");
    chmod(kept.c_str(), 0640);
    const ProgramRun run = run_velor_with(with(chennai, {"--svg", kept}));
    EXPECT_EQ(run.status, 0) << run.err;
    struct stat st {};
    ASSERT_EQ(stat(kept.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(read_file(kept).rfind("<?xml", 0), 0u);
    if (geteuid() != 0) {  // root may write any file
        const std::string locked = dir.file("locked.svg");
        write_text(locked, "old");
        chmod(locked.c_str(), 0444);
        const ProgramRun refused = run_velor_with(with(chennai, {"--svg", locked}));
        EXPECT_EQ(refused.status, 2);
        EXPECT_EQ(refused.err, "velor: --svg '" + locked + "': cannot write it: Permission denied\n");
        EXPECT_EQ(read_file(locked), "old");
    }
    EXPECT_EQ(files_in(dir.path()).size(), geteuid() != 0 ? 2u : 1u) << "no temporary file left";
}

// A write that fails half-way, as on a full disk: here the file-size limit
// (setrlimit, no privilege needed) stops every file at 4096 bytes, far short
// of a document (about 20 KB). The file that was there stays as it was, no
// part of a document and no temporary file is left, and the run says why.
TEST(OutputFiles, AFailedWriteLeavesTheOldFileAndNoPartOfTheNew) {
    TemporaryDirectory dir;
    const std::string input = dir.file("input.csv");
    write_text(input, "1991-09-01,12:00,,0,0,a\n1991-09-01,12:00,,0,0,b\n");
    mkdir(dir.file("charts").c_str(), 0777);
    write_text(dir.file("charts/0001-a.svg"), "good old chart");
    write_text(dir.file("h.svg"), "good old chart");
    // The limit applies to files the program makes, the input's not read.
    const SpawnedRun cast = run_spawned(with(chennai, {"--svg", "h.svg"}), "/dev/null", dir.path(), 4096);
    EXPECT_EQ(cast.status, 2);
    EXPECT_EQ(cast.out, "");
    EXPECT_EQ(cast.err, "velor: --svg 'h.svg': cannot write it: File too large\n");
    EXPECT_EQ(read_file(dir.file("h.svg")), "good old chart");

    const SpawnedRun batch = run_spawned({"--batch", input, "--svg-dir", "charts"}, "/dev/null", dir.path(), 4096);
    EXPECT_EQ(batch.status, 1);
    EXPECT_EQ(batch.err, "velor: line 1: --svg-dir: 'charts/0001-a.svg': cannot write it: File too large\n"
                         "velor: line 2: --svg-dir: 'charts/0002-b.svg': cannot write it: File too large\n");
    EXPECT_EQ(std::count(batch.out.begin(), batch.out.end(), '\n'), 2) << "both JSON lines";
    EXPECT_EQ(read_file(dir.file("charts/0001-a.svg")), "good old chart");
    EXPECT_EQ(files_in(dir.file("charts")), std::vector<std::string>{"0001-a.svg"});
    EXPECT_EQ(files_in(dir.path()), (std::vector<std::string>{"charts", "h.svg", "input.csv"}));
}

// The same on a file system that is full: a small tmpfs, where the test may
// mount one (as root); skipped elsewhere.
TEST(OutputFiles, AFullFileSystemLeavesNoBrokenFile) {
    TemporaryDirectory dir;
    const std::string mounted = dir.file("small");
    mkdir(mounted.c_str(), 0777);
    if (mount("tmpfs", mounted.c_str(), "tmpfs", 0, "size=48k") != 0)
        GTEST_SKIP() << "no tmpfs could be mounted (not root): the file-size limit test stands for it";
    std::string lines;
    for (int i = 0; i < 8; ++i) lines += "1991-09-01,12:00,,0,0,n" + std::to_string(i) + "\n";
    const std::string input = dir.file("input.csv");
    write_text(input, lines);
    const SpawnedRun batch = run_spawned({"--batch", input, "--svg-dir", mounted}, "/dev/null", dir.path());
    const std::vector<std::string> files = files_in(mounted);
    std::vector<std::string> broken;
    for (const std::string& name : files) {
        const std::string text = read_file(mounted + "/" + name);
        if (name[0] == '.' || text.size() < 1000 || text.substr(text.size() - 7) != "</svg>\n")
            broken.push_back(name + " (" + std::to_string(text.size()) + " bytes)");
    }
    umount(mounted.c_str());
    EXPECT_EQ(batch.status, 1) << "48 KiB holds two documents, not eight";
    EXPECT_GE(files.size(), 1u);
    EXPECT_LT(files.size(), 8u);
    EXPECT_TRUE(broken.empty()) << broken.front();
    EXPECT_NE(batch.err.find("cannot write it: No space left on device"), std::string::npos) << batch.err;
}

}  // namespace
}  // namespace velor::e2e
