#include "table/Checked.h"

#include <cstdio>
#include <cstdlib>

namespace valimbo {

void FailCheck(const char* what, const char* file, int line) {
    std::fprintf(stderr, "valimbo: internal check failed: %s (%s:%d)\n", what, file, line);
    std::abort();
}

}  // namespace valimbo
