#pragma once

// The types and helpers that nearly every file uses.

#include <cstdint>
#include <memory>
#include <optional>

#include "framework/base/array.h"
#include "framework/base/errors.h"
#include "framework/base/numbers.h"
#include "framework/base/scope_exit.h"
#include "framework/base/string.h"
#include "framework/base/swallow.h"
#include "framework/base/vector.h"
