#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace fw {

// The system-information text the About box offers: operating system, kernel,
// processor and memory, one per line.
class SystemInformation {
public:
    // rootFolder: where /etc and /proc are found ("/" on a running system).
    explicit SystemInformation(std::filesystem::path rootFolder = "/");

    // No text when even the kernel cannot be named.
    std::optional<std::string> Text() const;

    // The PRETTY_NAME of an os-release file's text, quotes removed; empty if none.
    static std::string PrettyName(std::string_view osRelease);

private:
    std::string ReadFile(const char* relative) const;
    std::string ProcessorLine() const;
    std::string MemoryLine() const;

    std::filesystem::path root_;
};

}  // namespace fw
