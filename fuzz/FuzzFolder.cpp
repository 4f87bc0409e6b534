/*
 * Gives each fuzz process its own app folder under the system temp directory, named by the process
 * id, and rebuilds it from nothing before every input. Reset removes the whole tree, recreates
 * Data/ and writes the input bytes to the given relative path. Files lists what is left
 * afterwards, and CheckNothingWrittenOutside aborts through Broken when any listed file lies
 * outside Data/.
 */
#include "FuzzFolder.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>

namespace fs = std::filesystem;

namespace fw::fuzz {

FuzzFolder::FuzzFolder()
    : path_(fs::temp_directory_path() / ("feltwise-fuzz-" + std::to_string(::getpid()))) {}

fs::path FuzzFolder::Reset(const std::string& relative, const std::uint8_t* data, std::size_t size) {
    std::error_code ec;
    // The error code keeps a missing folder on the first input from throwing.
    fs::remove_all(path_, ec);
    fs::create_directories(path_ / "Data");
    const fs::path file = path_ / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file;
}

std::vector<std::string> FuzzFolder::Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(path_))
        if (!entry.is_directory()) names.push_back(fs::relative(entry.path(), path_).generic_string());
    std::sort(names.begin(), names.end());
    return names;
}

void FuzzFolder::CheckNothingWrittenOutside() const {
    for (const std::string& name : Files())
        if (name.rfind("Data/", 0) != 0) Broken("a file was written outside the data folder: " + name);
}

void Broken(const std::string& what) {
    std::cerr << "Invariant broken: " << what << '\n';
    std::abort();
}

}  // namespace fw::fuzz
