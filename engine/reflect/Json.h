#pragma once
#include <nlohmann/json.hpp>

#include "engine/reflect/JsonObjectMap.h"

namespace engine {
// Ordered so records keep their declaration order when written; indexed so reading stays linear.
using Json = nlohmann::basic_json<JsonObjectMap>;
}
