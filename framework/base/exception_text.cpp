/*
 * Turns errors into text for two readers. Logs get the type name, the message and the chain of
 * inner errors; the player gets only the display text of a PelmoException, or a general sentence.
 */
#include "framework/base/class_name.h"
#include "framework/base/errors.h"
#include "framework/base/hooks.h"

namespace fw {
namespace {

String PermissionAdvice(NotPermitException::PermissionType type) {
  const char* advice =
      type == NotPermitException::PermissionType::Storage
          ? "権限：ストレージを許可して起動し直してください。<br>※ゲームの保存に必要となります。"
          : "アプリの設定画面から「アプリの権限」をすべてオンにして再起動して下さい。";
  return Hooks::Get().LT(advice, "");
}

// Null when there is no inner error, or one of a kind that has no text.
String InnerText(const PelmoException& error) {
  try {
    // Rethrowing is how the object behind an exception_ptr is reached; its text is made inside the
    // handler, while the reference is valid.
    if (error.InnerException()) std::rethrow_exception(error.InnerException());
  } catch (const std::exception& inner) {
    // ExceptionText calls back here for a nested PelmoException, so a chain is written out to its
    // innermost error.
    return ExceptionText(inner);
  } catch (...) {
  }
  return nullptr;
}

}  // namespace

NotPermitException::NotPermitException(PermissionType type, const String& message,
                                       std::exception_ptr inner)
    : NotPermitException(type, message, PermissionAdvice(type) + "<br>" + message,
                         std::move(inner)) {}

String PlayerText(const std::exception& error) {
  constexpr const char* kSomethingWentWrong = "エラーが発生しました。";
  const auto* told = dynamic_cast<const PelmoException*>(&error);
  return told && !told->DisplayMessage().IsEmpty() ? told->DisplayMessage()
                                                   : String(kSomethingWentWrong);
}

String ExceptionTypeName(const std::exception& error) { return ClassName(typeid(error)); }

String ExceptionText(const std::exception& error) {
  const auto* wrapper = dynamic_cast<const PelmoException*>(&error);
  const String inner = wrapper != nullptr ? InnerText(*wrapper) : String();
  // A refused permission is logged as its cause alone, when it has one.
  if (!inner.IsNull() && dynamic_cast<const NotPermitException*>(&error)) return inner;

  String text = ExceptionTypeName(error);
  const String message = error.what();
  // Empty for a PelmoException made from a display text alone, which leaves just the type name.
  if (!message.IsEmpty()) text += ": " + message;
  // Gives, for example, "PelmoException: save ---> IOException: disk full".
  if (!inner.IsNull()) text += " ---> " + inner;
  return text;
}

}  // namespace fw
