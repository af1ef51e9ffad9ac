#pragma once
#include "engine/runtime/Routine.h"

namespace CorvalleTools::Menus::FeedbackHost {

// Where the overlay's routines run.
engine::RoutineHandle Play(engine::Routine routine);
void Stop(engine::RoutineHandle& handle);

}  // namespace CorvalleTools::Menus::FeedbackHost
