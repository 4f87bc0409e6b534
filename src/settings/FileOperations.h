#pragma once
#include <filesystem>
#include <system_error>

namespace fw {

// File operations that fail with the program's error numbers (file not found 53,
// permission denied 70, path not found 76, disk full 61...) instead of the standard
// library's exceptions, so reports read the same as every other failure.
[[noreturn]] void ThrowFileError(const std::error_code& error);

// Removes a file; nothing happens when it is already gone.
void RemoveFile(const std::filesystem::path& file);

// Copies a file over any file of that name: the copy is written beside the target and
// renamed onto it, so a failed copy never leaves half a file.
void CopyFileReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

// Creates a folder (and no parents); nothing happens when it exists.
void CreateFolder(const std::filesystem::path& folder);

}  // namespace fw
