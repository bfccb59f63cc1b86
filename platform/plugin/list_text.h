#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// A list as the plug-in returns it: quoted elements between commas, with a backslash before each
// of , & @ and \ inside them. A missing element is written as nothing.
std::string ListText(const std::vector<std::optional<std::string>>& elements);

}  // namespace platform
