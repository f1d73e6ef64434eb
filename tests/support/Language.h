// The interface's language that a test plays in: the game's own, Russian, unless the test
// is about another.
#pragma once

#include "table/Texts.h"

namespace valimbo::test {

inline const table::Texts& Russian() {
    static const table::Texts texts(table::Language::Russian);
    return texts;
}

}  // namespace valimbo::test
