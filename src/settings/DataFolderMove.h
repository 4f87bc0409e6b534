#pragma once
#include <functional>
#include <string>

#include "core/StoredPath.h"

namespace fw {

// The start-up move of data files lying in the app folder itself into "Data" (and
// sound effects into "Sounds"), rewriting the absolute paths stored in the moved
// settings, play-set and option files into the "\DATA\" and "\SOUNDS\" forms.
class DataFolderMove {
public:
    // beforeReport runs before a failure of the whole move is reported (the start-up
    // closes its splash window there).
    explicit DataFolderMove(const StoredPath& paths, std::function<void()> beforeReport = [] {});

    // Every mask in turn; a mask that fails is reported and the next one goes on.
    void MoveDataFiles() const;
    // The files of one mask ("*.DAT") into a folder under the app folder ("Data").
    // Returns false when a file could not be moved (reported; the rest of the mask
    // stays where it is).
    bool MoveDataFile(const std::string& mask, const std::string& folder) const;

private:
    void RewriteStoredPaths(const std::string& mask, const std::filesystem::path& movedFile) const;

    const StoredPath& paths_;
    std::function<void()> beforeReport_;
};

}  // namespace fw
