// "batch.php": several requests in one. The body holds an int count and, for each command, its
// address (a text) and its body (an int length or -1, then the bytes); the reply has one chunk for
// each, the whole reply that the command would have had on its own.

#include "routes.h"
#include "wire.h"

namespace server {

void RegisterGroup_batch(Routes& routes) {
  routes.Game("batch.php", [&routes](const Call& call) {
    WireReader in(call.body.value_or(""));
    std::vector<std::string> answers;
    const int32_t count = in.Int();
    for (int32_t i = 0; i < count; ++i) {
      const std::string url = in.Block().value_or("");
      const std::optional<std::string> body = in.Block();
      answers.push_back(routes.answerUrl(url, body));
    }
    return ChunkReply(answers);
  });
}

}  // namespace server
