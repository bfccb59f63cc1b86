// "counter.php" and "user_counter.php": the client's access counters, "values=boot+3,first_boot+1",
// added into the table counters under the kind ("common" or "user") and the user id.

#include <cctype>

#include "routes.h"

namespace server {
namespace {

struct Count {
  std::string name;
  int64_t value = 0;
};

// A count is its name, its sign and its decimal digits: "boot+3", "refund-2".
Count ReadCount(const std::string& text) {
  size_t digits = text.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(text[digits - 1]))) --digits;
  if (digits == 0 || digits == text.size() ||
      (text[digits - 1] != '+' && text[digits - 1] != '-')) {
    throw ProtocolError{ERROR_PARAM_NG, "bad count " + text};
  }
  const std::optional<int64_t> magnitude = DecimalIn(text.substr(digits), 0, INT64_MAX);
  if (!magnitude) throw ProtocolError{ERROR_PARAM_NG, "count out of range " + text};
  return {text.substr(0, digits - 1), text[digits - 1] == '-' ? -*magnitude : *magnitude};
}

Handler AddCounts(const std::string& kind) {
  return [kind](const Call& call) {
    const std::string& values = call.Param("values");
    const std::string user = call.ParamOr("userid", "");
    const std::scoped_lock lock(call.store.Lock());
    size_t start = 0;
    while (start <= values.size()) {
      size_t end = values.find(',', start);
      if (end == std::string::npos) end = values.size();
      const Count count = ReadCount(values.substr(start, end - start));
      call.store.Run(
          "INSERT INTO counters (kind, userid, name, value) VALUES (?, ?, ?, ?) "
          "ON CONFLICT (kind, userid, name) DO UPDATE SET value = value + excluded.value",
          {kind, user, count.name, count.value});
      start = end + 1;
    }
    return OkReply("");
  };
}

}  // namespace

void RegisterGroup_counters(Routes& routes) {
  routes.store.Script(
      "CREATE TABLE IF NOT EXISTS counters (kind TEXT NOT NULL, userid TEXT NOT NULL, "
      "name TEXT NOT NULL, value INTEGER NOT NULL, PRIMARY KEY (kind, userid, name))");
  routes.Game("counter.php", AddCounts("common"));
  routes.Game("user_counter.php", AddCounts("user"));
}

}  // namespace server
