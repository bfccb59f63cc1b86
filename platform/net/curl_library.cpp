/*
 * Opens libcurl at run time and fills a table with the functions that web requests call. Curl does
 * this once and hands out a pointer to the shared table, or null if any step failed.
 */
#include "platform/net/curl_library.h"

#include <dlfcn.h>

#include <mutex>
#include <optional>

namespace platform {
namespace {

// The interface that <curl/curl.h> describes.
constexpr const char* kLibraryFile = "libcurl.so.4";

std::once_flag opening;
std::optional<CurlLibrary> opened;

// Takes the function's type from the table's member, so `name` must be the function that the
// member was declared from; nothing checks this.
template <typename Function>
bool Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

// Stops at the first missing function. A member added to CurlLibrary needs its line here, or it
// stays null.
bool FindAll(void* library, CurlLibrary& curl) {
  return Find(library, "curl_easy_init", curl.easyInit) &&
         Find(library, "curl_easy_setopt", curl.easySetOption) &&
         Find(library, "curl_easy_getinfo", curl.easyGetInfo) &&
         Find(library, "curl_easy_strerror", curl.easyErrorText) &&
         Find(library, "curl_easy_cleanup", curl.easyCleanup) &&
         Find(library, "curl_multi_init", curl.multiInit) &&
         Find(library, "curl_multi_add_handle", curl.multiAdd) &&
         Find(library, "curl_multi_remove_handle", curl.multiRemove) &&
         Find(library, "curl_multi_perform", curl.multiPerform) &&
         Find(library, "curl_multi_poll", curl.multiPoll) &&
         Find(library, "curl_multi_info_read", curl.multiInfoRead) &&
         Find(library, "curl_multi_cleanup", curl.multiCleanup) &&
         Find(library, "curl_slist_append", curl.listAppend) &&
         Find(library, "curl_slist_free_all", curl.listFreeAll);
}

// The library stays open for the rest of the process: curl keeps its global state until then.
std::optional<CurlLibrary> Open() {
  void* library = dlopen(kLibraryFile, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return std::nullopt;
  CurlLibrary curl;
  decltype(&curl_global_init) globalInit = nullptr;
  if (!FindAll(library, curl) || !Find(library, "curl_global_init", globalInit)) {
    return std::nullopt;
  }
  // Curl's global state has to be set up before the first handle is made, so the table is not
  // given out until this succeeds.
  if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) return std::nullopt;
  return curl;
}

}  // namespace

const CurlLibrary* Curl() {
  std::call_once(opening, [] { opened = Open(); });
  // The table is static and not written again, so the pointer can be kept.
  return opened ? &*opened : nullptr;
}

}  // namespace platform
