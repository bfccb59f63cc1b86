// libcurl, opened at the first web request instead of linked, so that a game that never goes
// online maps neither it nor the libraries that it needs for its protocols (TLS, Kerberos, LDAP
// and the like), which cost the process some megabytes of resident pages.
#pragma once

#include <curl/curl.h>

namespace platform {

struct CurlLibrary {
  decltype(&curl_easy_init) easyInit = nullptr;
  decltype(&curl_easy_setopt) easySetOption = nullptr;
  decltype(&curl_easy_getinfo) easyGetInfo = nullptr;
  decltype(&curl_easy_strerror) easyErrorText = nullptr;
  decltype(&curl_easy_cleanup) easyCleanup = nullptr;
  decltype(&curl_multi_init) multiInit = nullptr;
  decltype(&curl_multi_add_handle) multiAdd = nullptr;
  decltype(&curl_multi_remove_handle) multiRemove = nullptr;
  decltype(&curl_multi_perform) multiPerform = nullptr;
  decltype(&curl_multi_poll) multiPoll = nullptr;
  decltype(&curl_multi_info_read) multiInfoRead = nullptr;
  decltype(&curl_multi_cleanup) multiCleanup = nullptr;
  decltype(&curl_slist_append) listAppend = nullptr;
  decltype(&curl_slist_free_all) listFreeAll = nullptr;
};

// The library, opened and started at the first call, on any thread; null where it cannot be
// opened or lacks a function, and then at every later call too.
const CurlLibrary* Curl();

}  // namespace platform
