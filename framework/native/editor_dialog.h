// In the editor, dialogs are shown by another program: the one that the setting
// "editor.dialog_program" names. It gets a position and the request as its arguments, and prints
// its answers in Shift_JIS: quoted, percent-coded and separated by spaces, with a NUL for null.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "framework/base/types.h"

namespace platform {
class Process;
}

namespace fw::native::Dialog {

// The program of the latest "web" request, which runs on by itself. UI thread only.
inline std::shared_ptr<platform::Process> LastProcess;

// The first argument names the request; null ones are left out. Nothing comes back outside the
// editor, and for "web". `onClosed` runs on the UI thread once the program has ended.
std::optional<Array<String>> ShowZarnuDialog(const Array<String>& args,
                                             std::function<void()> onClosed = nullptr);

}  // namespace fw::native::Dialog
