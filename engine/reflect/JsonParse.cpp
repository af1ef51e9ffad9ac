#include "engine/reflect/JsonParse.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "engine/reflect/DataError.h"

namespace engine {

namespace {

// Builds the value through the library's own builder while keeping the path it is at, so a
// failure can say where, and refusing containers nested deeper than the bound.
class BoundedBuilder {
 public:
  BoundedBuilder(Json& root, const std::string& file) : dom_(root, true), file_(file) {}

  bool null() { return Value() && dom_.null(); }
  bool boolean(bool v) { return Value() && dom_.boolean(v); }
  bool number_integer(Json::number_integer_t v) { return Value() && dom_.number_integer(v); }
  bool number_unsigned(Json::number_unsigned_t v) { return Value() && dom_.number_unsigned(v); }
  bool number_float(Json::number_float_t v, const Json::string_t& s) { return Value() && dom_.number_float(v, s); }
  bool string(Json::string_t& v) { return Value() && dom_.string(v); }
  bool binary(Json::binary_t& v) { return Value() && dom_.binary(v); }
  bool start_object(std::size_t n) { return Open(false) && dom_.start_object(n); }
  bool key(Json::string_t& k) {
    levels_.back().key = k;
    return dom_.key(k);
  }
  bool end_object() {
    levels_.pop_back();
    return dom_.end_object();
  }
  bool start_array(std::size_t n) { return Open(true) && dom_.start_array(n); }
  bool end_array() {
    levels_.pop_back();
    return dom_.end_array();
  }
  template <class Exception>
  bool parse_error(std::size_t, const std::string&, const Exception& ex) {
    throw DataError(file_, Path(true), std::string("valid JSON (") + ex.what() + ")");
  }

 private:
  struct Level {
    bool array;
    std::size_t count = 0;  // values started in an array
    std::string key;        // key being read in an object
  };

  bool Value() {
    if (!levels_.empty() && levels_.back().array) ++levels_.back().count;
    return true;
  }
  bool Open(bool array) {
    Value();
    if (levels_.size() >= static_cast<std::size_t>(kMaxJsonDepth))
      throw DataError(file_, Path(false), "values nested at most " + std::to_string(kMaxJsonDepth) + " deep");
    levels_.push_back({array, 0, {}});
    return true;
  }
  // In an array the innermost level names the element being read when parsing failed
  // (not yet counted); outer levels name the element that opened the next level.
  std::string Path(bool failing) const {
    std::string p;
    for (std::size_t i = 0; i < levels_.size(); ++i) {
      const Level& l = levels_[i];
      const bool innermost = i + 1 == levels_.size();
      if (l.array) {
        const std::size_t index = innermost && failing ? l.count : l.count - 1;
        p += "/" + std::to_string(index);
      } else if (!l.key.empty() || !innermost) {
        p += "/" + l.key;
      }
    }
    return p.empty() ? "/" : p;
  }

  nlohmann::detail::json_sax_dom_parser<Json> dom_;
  const std::string& file_;
  std::vector<Level> levels_;
};

}  // namespace

Json ParseJson(std::string_view text, const std::string& file, JsonFormat format) {
  Json root;
  BoundedBuilder builder(root, file);
  const auto input = format == JsonFormat::Cbor ? Json::input_format_t::cbor : Json::input_format_t::json;
  Json::sax_parse(text.begin(), text.end(), &builder, input);
  return root;
}

Json ReadJsonFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  if (in) text << in.rdbuf();
  if (!in || in.bad()) throw DataError(path, "/", "an existing, readable file");
  return ParseJson(text.str(), path);
}

}  // namespace engine
