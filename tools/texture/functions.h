// The operators and functions of texture sources (docs/models.md lists them). The same source
// always bakes the same texels.
#pragma once

#include <optional>
#include <string>

#include "tools/texture/field.h"

namespace art {

// Nothing when no function of that name takes that many arguments. `width` is the picture's.
std::optional<Field> CallFunction(const std::string& name, const std::vector<Field>& arguments,
                                  std::size_t width);

}  // namespace art
