/*
 * Creates a fresh, uniquely named folder under the system temp directory for each TempFolder and
 * deletes it with everything inside when the object goes away. Write, Read and CopyFixture resolve
 * their relative paths against that folder; Write and CopyFixture create the parent folders first.
 */
#include "doubles/TempFolder.h"

#include <atomic>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace fw::test {

TempFolder::TempFolder() {
    // Process id plus a counter shared by every instance keeps names apart across parallel test
    // processes and within one process; the atomic keeps concurrent constructions from taking the
    // same number.
    static std::atomic<int> counter{0};
    path_ = fs::temp_directory_path() /
            ("feltwise-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Clears anything left under the same name before creating the folder.
    fs::remove_all(path_);
    fs::create_directories(path_);
}

TempFolder::~TempFolder() {
    // Error-code overloads keep the destructor from throwing; if the walk fails it stops, and
    // removal is still attempted.
    std::error_code ec;
    // Tests may leave read-only folders behind; make them writable so they can go.
    for (auto it = fs::recursive_directory_iterator(path_, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

fs::path TempFolder::Write(const std::string& relative, const std::string& content) const {
    const fs::path file = path_ / relative;
    fs::create_directories(file.parent_path());
    // Binary mode writes the content byte for byte, so "\r\n" line ends reach the file unchanged.
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::string TempFolder::Read(const std::string& relative) const {
    // A file that cannot be opened gives nothing to copy, so Read returns an empty string.
    std::ifstream in(path_ / relative, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

fs::path TempFolder::CopyFixture(const std::string& fixture, const std::string& relative) const {
    const fs::path target = path_ / relative;
    fs::create_directories(target.parent_path());
    fs::copy_file(fs::path(FELTWISE_FIXTURES) / fixture, target, fs::copy_options::overwrite_existing);
    return target;
}

}  // namespace fw::test
