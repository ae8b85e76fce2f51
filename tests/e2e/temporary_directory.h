#pragma once
// A directory of its own for a test, removed with everything in it
// afterwards, and the names of the files in a directory.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

namespace velor::e2e {

// A directory of its own for each test, removed with its files afterwards.
class TemporaryDirectory {
  public:
    TemporaryDirectory() {
        char pattern[] = "/tmp/velor-svg-XXXXXX";
        if (mkdtemp(pattern) != nullptr) path_ = pattern;
    }
    ~TemporaryDirectory() { remove_tree(path_); }
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

  private:
    static void remove_tree(const std::string& path) {
        if (DIR* dir = opendir(path.c_str())) {
            while (const dirent* entry = readdir(dir)) {
                const std::string name = entry->d_name;
                if (name == "." || name == "..") continue;
                const std::string inner = path + "/" + name;
                struct stat status {};
                if (lstat(inner.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
                    remove_tree(inner);
                } else {
                    unlink(inner.c_str());
                }
            }
            closedir(dir);
        }
        rmdir(path.c_str());
    }
    std::string path_;
};

// The names in a directory, sorted, but . and ..
inline std::vector<std::string> files_in(const std::string& path) {
    std::vector<std::string> names;
    if (DIR* dir = opendir(path.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") names.push_back(name);
        }
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace velor::e2e
