#pragma once
#include <filesystem>
#include <string>

namespace fw::test {

// A fresh folder for one test, removed afterwards; it stands in for the app folder.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path Write(const std::string& relative, const std::string& content) const;
    std::string Read(const std::string& relative) const;
    // Copies a file from tests/fixtures into the folder.
    std::filesystem::path CopyFixture(const std::string& fixture, const std::string& relative) const;

private:
    std::filesystem::path path_;
};

}  // namespace fw::test
