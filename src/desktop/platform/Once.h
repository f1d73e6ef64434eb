// Process-wide installations into Qt (font substitutes, accessibility factories), each made the first
// time a control needs it, so that no window can forget it, and never twice.
#pragma once

namespace valimbo::ui {

template <auto Install>
void InstallOnce() {
    static const bool installed = (Install(), true);
    static_cast<void>(installed);
}

}  // namespace valimbo::ui
