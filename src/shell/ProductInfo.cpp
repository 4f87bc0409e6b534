/*
 * Gives the product name and a version text made by joining the three build-time version numbers
 * with dots.
 */
#include "shell/ProductInfo.h"

namespace fw {

std::string ProductName() { return "Feltwise"; }

std::string ProductVersion() {
    return std::to_string(FELTWISE_VERSION_MAJOR) + "." + std::to_string(FELTWISE_VERSION_MINOR) + "." +
           std::to_string(FELTWISE_VERSION_PATCH);
}

}  // namespace fw
