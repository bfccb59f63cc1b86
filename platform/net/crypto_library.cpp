/*
 * Finds two functions of libcrypto at run time and computes MD5 digests with them. The first call
 * of Md5Of opens the library, and later calls share the outcome, whether it worked or not.
 */
#include "platform/net/crypto_library.h"

#include <dlfcn.h>
#include <openssl/evp.h>

#include <mutex>

namespace platform {
namespace {

// The interface of OpenSSL 3 that <openssl/evp.h> describes.
constexpr const char* kLibraryFile = "libcrypto.so.3";

struct CryptoLibrary {
  decltype(&EVP_Digest) digest = nullptr;
  decltype(&EVP_md5) md5 = nullptr;
};

std::once_flag opening;
std::optional<CryptoLibrary> opened;

template <typename Function>
bool Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

// The library stays open for the rest of the process.
std::optional<CryptoLibrary> Open() {
  // RTLD_NOW makes unresolved symbols fail here rather than at a later call.
  void* library = dlopen(kLibraryFile, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return std::nullopt;
  CryptoLibrary crypto;
  if (!Find(library, "EVP_Digest", crypto.digest) || !Find(library, "EVP_md5", crypto.md5)) {
    return std::nullopt;
  }
  return crypto;
}

const CryptoLibrary* Crypto() {
  // Threads that arrive during the opening wait for it, so `opened` is only read once it is
  // settled.
  std::call_once(opening, [] { opened = Open(); });
  return opened ? &*opened : nullptr;
}

}  // namespace

std::optional<Md5Digest> Md5Of(std::span<const uint8_t> bytes) {
  const CryptoLibrary* crypto = Crypto();
  if (crypto == nullptr) return std::nullopt;
  Md5Digest digest{};
  // The length is not asked for, since an MD5 digest fills exactly the 16 bytes of the array.
  if (!crypto->digest(bytes.data(), bytes.size(), digest.data(), nullptr, crypto->md5(), nullptr)) {
    return std::nullopt;
  }
  return digest;
}

}  // namespace platform
