/*
 * Turns standard-library filesystem failures into the program's AppError codes. Each operation
 * passes an error_code rather than letting the library throw, and any error it sets goes through
 * ThrowFileError. CopyFileReplacing writes a temporary copy beside the target, then renames it
 * onto the target.
 */
#include "settings/FileOperations.h"

#include <cerrno>
#include <unistd.h>

#include "core/AppError.h"

namespace fs = std::filesystem;

namespace fw {

// Only the error's value is compared, not its category. Several errno values share one code, and
// every unlisted value becomes kDeviceIOError.
void ThrowFileError(const std::error_code& error) {
    switch (error.value()) {
        case ENOENT:
            throw AppError(kFileNotFound);
        case ENOTDIR:
            throw AppError(kPathNotFound);
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ETXTBSY:
            throw AppError(kPermissionDenied);
        case ENOSPC:
        case EDQUOT:
            throw AppError(kDiskFull);
        case EEXIST:
            throw AppError(kFileAlreadyExists);
        default:
            throw AppError(kDeviceIOError);
    }
}

void RemoveFile(const fs::path& file) {
    std::error_code ec;
    fs::remove(file, ec);
    if (ec) ThrowFileError(ec);
}

void CopyFileReplacing(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    // A source that exists but is not a regular file, such as a folder, leaves no error set, so it
    // is reported as file not found.
    if (!fs::is_regular_file(from, ec)) ThrowFileError(ec ? ec : std::make_error_code(std::errc::no_such_file_or_directory));
    if (!fs::is_directory(to.parent_path(), ec)) throw AppError(kPathNotFound);
    // The temporary name is hidden and holds the process id: target OPTS.INI in process 412
    // becomes .OPTS.INI.moving-412 in the same folder.
    const fs::path temporary = to.parent_path() / ("." + to.filename().string() + ".moving-" + std::to_string(::getpid()));
    fs::copy_file(from, temporary, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(temporary, to, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        ThrowFileError(ec);
    }
}

void CreateFolder(const fs::path& folder) {
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return;
    fs::create_directory(folder, ec);
    if (ec) ThrowFileError(ec);
}

}  // namespace fw
