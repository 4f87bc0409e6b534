#pragma once

namespace fw {

// How long a dealt card takes to travel from the shoe to its place.
inline constexpr int kDealAnimationMs = 120;

}  // namespace fw
