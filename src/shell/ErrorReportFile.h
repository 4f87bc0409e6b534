#pragma once
#include <filesystem>
#include <string>

namespace fw {

// The file in the data folder that keeps every error report, newest last, each headed
// by its date and the program's version, so the player can send them on.
class ErrorReportFile {
public:
    explicit ErrorReportFile(std::filesystem::path path) : path_(std::move(path)) {}

    const std::filesystem::path& Path() const { return path_; }
    // Adds a report; false when the file cannot be written (the report is still shown).
    bool Append(const std::string& report, const std::string& when) const;
    // The local time as "2026-12-13 05:28:17".
    static std::string Now();

private:
    std::filesystem::path path_;
};

}  // namespace fw
