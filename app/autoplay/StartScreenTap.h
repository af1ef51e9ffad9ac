#pragma once

namespace Autoplay {

// Taps the play button of the start screen once it is fully shown (it listens only then).
// True when a tap was queued.
bool TapStartScreen();

}  // namespace Autoplay
