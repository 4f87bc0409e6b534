/*
 * Builds the About box's system text from uname and from etc/os-release, proc/cpuinfo and
 * proc/meminfo under a root folder. Each line after the kernel line is left out when its file or
 * value is missing, so only a failing uname leaves no text.
 */
#include "shell/SystemInformation.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/Convert.h"

namespace fw {

namespace {
// The value of the first "key : value" line of a /proc file that starts with key.
std::string ProcValue(const std::string& text, std::string_view key) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(key, 0) != 0) continue;
        const auto colon = line.find(':');
        // Everything after the first colon, trimmed, is the value; a matching line without a colon
        // is passed over.
        if (colon != std::string::npos) return Trim(line.substr(colon + 1));
    }
    return {};
}

int CountLinesStartingWith(const std::string& text, std::string_view key) {
    std::istringstream lines(text);
    int count = 0;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(key, 0) == 0) ++count;
    return count;
}
}  // namespace

SystemInformation::SystemInformation(std::filesystem::path rootFolder) : root_(std::move(rootFolder)) {}

std::string SystemInformation::PrettyName(std::string_view osRelease) {
    std::istringstream lines{std::string(osRelease)};
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
        // 12 is the length of "PRETTY_NAME=".
        std::string value = Trim(line.substr(12));
        // Quotes are removed only when both ends match: "My System" gives My System, while a value
        // with one quote stays as written.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        return value;
    }
    return {};
}

std::optional<std::string> SystemInformation::Text() const {
    utsname kernel{};
    // Without the kernel's names there is nothing worth showing, so no text at all.
    if (uname(&kernel) != 0) return std::nullopt;
    std::string text;
    const std::string system = PrettyName(ReadFile("etc/os-release"));
    if (!system.empty()) text += "Operating system: " + system + "\n";
    text += std::string("Kernel: ") + kernel.sysname + " " + kernel.release + " (" + kernel.machine + ")\n";
    text += ProcessorLine();
    text += MemoryLine();
    return text;
}

std::string SystemInformation::ReadFile(const char* relative) const {
    // A file that cannot be opened reads as empty text, which the line builders then leave out.
    std::ifstream in(root_ / relative);
    std::ostringstream body;
    body << in.rdbuf();
    return body.str();
}

std::string SystemInformation::ProcessorLine() const {
    const std::string cpuinfo = ReadFile("proc/cpuinfo");
    const std::string model = ProcValue(cpuinfo, "model name");
    const int processors = CountLinesStartingWith(cpuinfo, "processor");
    // Neither a model nor a processor line means the line is left out.
    if (model.empty() && processors == 0) return {};
    std::string line = "Processor: " + (model.empty() ? std::string("unknown") : model);
    // The count is the number of lines starting with "processor", such as 8 giving " (8 cores)".
    if (processors > 0) line += " (" + std::to_string(processors) + (processors == 1 ? " core)" : " cores)");
    return line + "\n";
}

std::string SystemInformation::MemoryLine() const {
    const std::string total = ProcValue(ReadFile("proc/meminfo"), "MemTotal");
    if (total.empty()) return {};
    // atol reads the leading digits of "16318012 kB"; adding 512 before dividing by 1024 rounds to
    // the nearest MB, here 15936.
    const long kib = std::atol(total.c_str());
    return "Memory: " + std::to_string((kib + 512) / 1024) + " MB\n";
}

}  // namespace fw
