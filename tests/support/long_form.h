// Some checks have a long form, which runs when VELMORA_LONG_TESTS is set. Some then have more cases,
// which CTest only learns of when it lists the tests anew, so run the test program itself.
#pragma once

#include <cstdlib>

namespace testing_support {

inline int Rounds(int short_form, int long_form) {
  return std::getenv("VELMORA_LONG_TESTS") ? long_form : short_form;
}

}  // namespace testing_support
