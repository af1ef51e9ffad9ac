#pragma once
#include <string>
#include <string_view>

#include "engine/reflect/Json.h"

namespace engine {

// How deep arrays and objects may nest in a data file. Writing, copying and comparing JSON
// recurse, so a deeper value from a damaged or hostile file would overflow the stack there.
inline constexpr int kMaxJsonDepth = 256;

enum class JsonFormat { Text, Cbor };

// Parses the contents of data file `file`. Any failure (bad syntax, a number out of range,
// nesting deeper than kMaxJsonDepth) throws a DataError naming the file and the JSON path
// reached, e.g. "remote-config.json: at /configs/speed: expected valid JSON (...)".
Json ParseJson(std::string_view text, const std::string& file, JsonFormat format = JsonFormat::Text);
// The same for the file at `path`; one that cannot be read is a DataError too.
Json ReadJsonFile(const std::string& path);

}  // namespace engine
