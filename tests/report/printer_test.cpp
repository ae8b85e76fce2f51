#include "report/printer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace velor {
namespace {

class PrinterFile : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/velor-printer-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::remove((dir_ + "/page.prn").c_str());
        rmdir(dir_.c_str());
    }
    std::string contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string dir_;
};

TEST_F(PrinterFile, EachPrintAppendsTheWholePageText) {
    Page page;
    clear_page(page, page_rows);
    put_text(page, cell(0, 0), 40, 0, "Om");
    const std::string path = dir_ + "/page.prn";
    ASSERT_EQ(append_to_file(path.c_str(), page_text(page)), 0);
    ASSERT_EQ(append_to_file(path.c_str(), page_text(page)), 0);
    const std::string text = contents(path);
    ASSERT_EQ(text.size(), 9598u);
    EXPECT_EQ(text.substr(0, 4799), page_text(page));
    EXPECT_EQ(text.substr(4799), page_text(page));
    EXPECT_EQ(text.substr(4798, 2), "\r ");  // row 59 ends in a carriage return only
}

TEST_F(PrinterFile, IsCreatedWithTheDefaultPermissionsOfTheUser) {
    const std::string path = dir_ + "/page.prn";
    const mode_t old_mask = umask(027);
    const int failure = append_to_file(path.c_str(), "x");
    umask(old_mask);
    ASSERT_EQ(failure, 0);
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(PrinterFile, FailureIsToldInOneLineNamingTheFileAndTheReason) {
    const std::string path = dir_ + "/missing/page.prn";
    EXPECT_EQ(append_to_file(path.c_str(), "x"), ENOENT);

    setenv("VELOR_PRINTER", path.c_str(), 1);
    Page page;
    clear_page(page, page_rows);
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* err = open_memstream(&buffer, &size);
    print_page(page, err);
    std::fclose(err);
    const std::string told(buffer, size);
    std::free(buffer);
    unsetenv("VELOR_PRINTER");
    EXPECT_EQ(told, "velor: cannot print to " + path + ": " + std::strerror(ENOENT) + "\n");
}

TEST(PrinterPath, ComesFromTheEnvironmentOrIsVelorPrnHere) {
    unsetenv("VELOR_PRINTER");
    EXPECT_STREQ(printer_path(), "velor.prn");
    setenv("VELOR_PRINTER", "", 1);
    EXPECT_STREQ(printer_path(), "velor.prn");
    setenv("VELOR_PRINTER", "/tmp/lp0", 1);
    EXPECT_STREQ(printer_path(), "/tmp/lp0");
    unsetenv("VELOR_PRINTER");
}

}  // namespace
}  // namespace velor
