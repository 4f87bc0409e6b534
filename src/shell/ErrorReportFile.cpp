/*
 * Appends error reports to a log file and formats the local time that heads each one.
 */
#include "shell/ErrorReportFile.h"

#include <ctime>
#include <fstream>

#include "shell/ProductInfo.h"

namespace fw {

bool ErrorReportFile::Append(const std::string& report, const std::string& when) const {
    // An empty path means no file has been set, and the call returns false.
    if (path_.empty()) return false;
    std::ofstream out(path_, std::ios::binary | std::ios::app);
    if (!out) return false;
    out << "---- " << when << "  " << ProductName() << " Version " << ProductVersion() << "\r\n" << report << "\r\n";
    out.flush();
    return static_cast<bool>(out);
}

std::string ErrorReportFile::Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    // The 32-byte buffer holds the 19 characters of this format plus the terminator.
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

}  // namespace fw
