#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fw::fuzz {

// A private app folder for one fuzz run, emptied before every input.
class FuzzFolder {
public:
    FuzzFolder();
    const std::filesystem::path& Path() const { return path_; }
    // Empties the folder and lays out Data/ with one file holding the input.
    std::filesystem::path Reset(const std::string& relative, const std::uint8_t* data, std::size_t size);
    // Every file below the folder, relative to it, in name order.
    std::vector<std::string> Files() const;
    // Aborts the run when a file appeared outside the folder's Data/.
    void CheckNothingWrittenOutside() const;

private:
    std::filesystem::path path_;
};

// Stops the run with a message: an invariant is broken.
[[noreturn]] void Broken(const std::string& what);

}  // namespace fw::fuzz
