// The one rule for programming faults: a call that breaks its contract (an index outside 1..22, a
// click that no visible picture can send) stops the program in every build type. Carrying on would
// read or write outside an array, or play a move the player never made.
#pragma once

namespace valimbo {

[[noreturn]] void FailCheck(const char* what, const char* file, int line);

}  // namespace valimbo

#define VALIMBO_CHECK(cond) ((cond) ? static_cast<void>(0) : ::valimbo::FailCheck(#cond, __FILE__, __LINE__))
