#pragma once

namespace Gravelmarch {

// How a robot heals once its fight is over.
enum class Regenerations : int { None = 0, Regenerate = 1, Instant = 2 };

}  // namespace Gravelmarch
