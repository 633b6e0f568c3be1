// Read before every source of the web build, so that the game compiles for the browser as it is.
#pragma once

#include <__config>

// The game takes the iterators of std::array for plain pointers, as the desktop's library has them. This
// library's ABI would make them a wrapper; the array lives wholly in headers, so nothing compiled depends on
// it.
#undef _LIBCPP_ABI_USE_WRAP_ITER_IN_STD_ARRAY
