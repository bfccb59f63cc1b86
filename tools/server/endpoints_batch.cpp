// "batch.php": several requests in one. The body holds an int count and, for each command, its
// address (a text) and its body (an int length or -1, then the bytes); the reply has one chunk for
// each, the whole reply that the command would have had on its own. A command that is a batch
// itself is answered with an error.

#include "routes.h"
#include "wire.h"

namespace server {
namespace {

// Whether this thread is answering the commands of a batch. A command that were a batch itself
// would hold a copy of the rest of the body at each level, so that a body of a few megabytes
// nested deeply would take all the memory there is; the game never sends one.
thread_local bool answeringBatch = false;

class BatchCommands {
 public:
  BatchCommands() {
    if (answeringBatch) throw ProtocolError{ERROR_PARAM_NG, "a batch holds no batch"};
    answeringBatch = true;
  }
  ~BatchCommands() { answeringBatch = false; }
  BatchCommands(const BatchCommands&) = delete;
  BatchCommands& operator=(const BatchCommands&) = delete;
};

}  // namespace

void RegisterGroup_batch(Routes& routes) {
  routes.Game("batch.php", [&routes](const Call& call) {
    const BatchCommands commands;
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
