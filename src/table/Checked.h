// The one rule for programming faults: a call that breaks its contract (an index outside 1..22, a
// click that no visible picture can send) stops the program in every build type. Carrying on would
// read or write outside an array, or play a move the player never made. A fault is never silent: the
// front end's fault hook tells the player before the program stops.
#pragma once

namespace valimbo {

// Shows the player what failed and where (the check's text, its file and line); called once, on the
// first fault, after the fault has been written to stderr and before the abort.
using FaultHook = void (*)(const char* what, const char* file, int line);
// One hook for the run, set by the front end at its start; nullptr for none.
void SetFaultHook(FaultHook hook);

[[noreturn]] void FailCheck(const char* what, const char* file, int line);

}  // namespace valimbo

#define VALIMBO_CHECK(cond) ((cond) ? static_cast<void>(0) : ::valimbo::FailCheck(#cond, __FILE__, __LINE__))
