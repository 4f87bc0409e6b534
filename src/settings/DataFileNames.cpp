/*
 * Builds the stored form of a data file's name from its title and extension.
 */
#include "settings/DataFileNames.h"

#include "settings/FileHelpers.h"

namespace fw {

std::string StoredDataName(std::string_view path, std::string_view extension) {
    return "\\DATA\\" + FileTitle(path) + std::string(extension);
}

}  // namespace fw
