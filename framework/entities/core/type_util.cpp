/*
 * Keeps the registered classes in one list, made on first use and never freed.
 */
#include "framework/entities/core/type_util.h"

namespace ecs {

std::vector<AssemblyUtil::Entry>& AssemblyUtil::Entries() {
  static auto* registered = new std::vector<Entry>();
  return *registered;
}

}  // namespace ecs
