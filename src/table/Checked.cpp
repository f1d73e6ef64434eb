#include "table/Checked.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace valimbo {

namespace {

std::atomic<FaultHook> faultHook{nullptr};
// A fault inside the hook (or in a second thread meanwhile) stops at once: the player has been told.
std::atomic_flag failing = ATOMIC_FLAG_INIT;

}  // namespace

void SetFaultHook(FaultHook hook) {
    faultHook.store(hook);
}

void FailCheck(const char* what, const char* file, int line) {
    std::fprintf(stderr, "valimbo: internal check failed: %s (%s:%d)\n", what, file, line);
    if (!failing.test_and_set()) {
        if (const FaultHook hook = faultHook.load()) hook(what, file, line);
    }
    std::abort();
}

}  // namespace valimbo
