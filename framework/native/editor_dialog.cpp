#include "framework/native/editor_dialog.h"

#include "framework/base/config.h"
#include "framework/base/hooks.h"
#include "framework/base/jthread.h"
#include "framework/base/settings.h"
#include "framework/base/text_encoding.h"
#include "framework/base/url_coder.h"
#include "platform/desktop/process.h"
#include "platform/window/window.h"

namespace fw::native::Dialog {
namespace {

constexpr int kBelowCentrePixels = 80;
constexpr int kWatchMillis = 100;

std::vector<std::string> CommandLine(const Array<String>& args) {
  const String program = Settings::Get("editor.dialog_program");
  if (program.IsNull()) throw InvalidOperationException("editor.dialog_program is not set.");
  const platform::Window& window = platform::Window::Current();
  const String position =
      String::ValueOf(window.Width() / 2) + "," + (window.Height() / 2 + kBelowCentrePixels);

  std::vector<std::string> line = {program.Utf8(), position.Utf8()};
  for (const String& arg : args) {
    if (!arg.IsNull()) line.push_back(arg.Utf8());
  }
  return line;
}

std::optional<Array<String>> ParseAnswers(const std::string& output) {
  const String nul(u'\0', 1);
  const std::vector<uint8_t> bytes(output.begin(), output.end());
  const String text = TextEncoding::Decode(bytes, TextEncoding::kShiftJis);
  if (text == nul) return std::nullopt;

  Array<String> answers = text.Split(u' ');
  for (String& answer : answers) {
    const bool quoted = answer.Length() >= 2 && answer.StartsWith("\"") && answer.EndsWith("\"");
    if (quoted) answer = answer.Substring(1, answer.Length() - 2);
    answer = answer == nul ? String() : URLDecoder::Decode(answer);
  }
  return answers;
}

void CallWhenEnded(std::shared_ptr<platform::Process> process, std::function<void()> onClosed) {
  JThread([process, onClosed] {
    while (!CallOnUiThread([&] { return process->HasEnded(); })) JThread::Sleep(kWatchMillis);
    CallOnUiThread(onClosed);
  }).Start();
}

}  // namespace

std::optional<Array<String>> ShowZarnuDialog(const Array<String>& args,
                                             std::function<void()> onClosed) {
  if (!Config::ZARNU_EDITOR) return std::nullopt;
  return CallOnUiThread([&]() -> std::optional<Array<String>> {
    const auto process = std::make_shared<platform::Process>(CommandLine(args));
    if (onClosed) CallWhenEnded(process, onClosed);
    if (args[0] == "web") {
      LastProcess = process;
      return std::nullopt;
    }
    const std::string output = process->ReadAll();
    process->Wait();
    return ParseAnswers(output);
  });
}

}  // namespace fw::native::Dialog
