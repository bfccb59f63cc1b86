/*
 * Fills the base layer's hook table with calls into PelmoBase, so that lower code can use the
 * online client without depending on it.
 */
#include "framework/online/online_hooks.h"

#include "framework/base/hooks.h"
#include "framework/base/string_ex.h"
#include "framework/online/pelmo_base.h"

namespace fw::OnlineHooks {
namespace {

// The connection object that the calling thread registered, until it releases it.
thread_local std::unique_ptr<PelmoBase::ConnectObject> connection;

std::optional<std::vector<Bytes>> LangPackLibrary() {
  std::vector<Bytes> parts;
  for (const String& part : PelmoBase::GetInstance().ConnectLangPackLib()) {
    parts.push_back(StringEx::GetBytes(part));
  }
  return parts;
}

}  // namespace

void Install() {
  Hooks& hooks = Hooks::Get();
  // The connection is held per thread, so ReleaseConnection must run on the thread that called
  // this. A repeated call replaces that thread's earlier connection.
  hooks.ReadyConnection = [] { connection = PelmoBase::GetInstance().ReadyConnection(); };
  hooks.ReleaseConnection = [] { connection.reset(); };
  hooks.ConnectTime = [] { PelmoBase::GetInstance().ConnectTime(); };
  hooks.ConnectLangPackLib = LangPackLibrary;
}

}  // namespace fw::OnlineHooks
