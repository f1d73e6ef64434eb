#include "play/About.h"

#include <string_view>

#include "AppInfo.h"

namespace valimbo::play {

namespace {

const table::AboutControl& Named(std::string_view name) {
    for (const table::AboutControl& control : table::AboutControls) {
        if (name == control.name) return control;
    }
    return table::AboutControls[0];
}

const table::AboutControl& Showing(table::Text caption) {
    for (const table::AboutControl& control : table::AboutControls) {
        if (control.kind != table::AboutKind::Picture && control.caption == caption) return control;
    }
    return table::AboutControls[0];
}

bool Closes(const table::AboutControl& control) {
    return control.kind == table::AboutKind::Label && control.caption == table::Text::AboutClose;
}

}  // namespace

About::About(const table::Texts& texts)
    : texts_(texts),
      name_(texts[table::Text::AboutWindowName]),
      description_(texts[table::Text::AboutTitle] + " " + texts[table::Text::AboutVersion] +
                   std::string(table::SpokenSeparator) + texts[table::Text::AboutProgramming] + " " +
                   AuthorName) {}

std::string About::Caption(const table::AboutControl& control) const {
    return control.kind == table::AboutKind::Picture ? std::string() : texts_[control.caption];
}

std::string About::SpokenName(const table::AboutControl& control) const {
    if (control.kind == table::AboutKind::Link) {
        return texts_.Fill(
            control.url == table::Text::AboutWebUrl ? table::Text::WebLinkName : table::Text::MailLinkName,
            {texts_[control.caption]});
    }
    return Closes(control) ? texts_[table::Text::CloseName] : std::string();
}

std::string About::Url(const table::AboutControl& control) const {
    return control.kind == table::AboutKind::Link ? texts_[control.url] : std::string();
}

const std::array<const table::AboutControl*, table::AboutControls.size()>& About::ReadingOrder() {
    using table::Text;
    static const std::array<const table::AboutControl*, table::AboutControls.size()> order{
        &Showing(Text::AboutTitle),    &Named("Image1"),
        &Showing(Text::AboutVersion),  &Showing(Text::AboutProgramming),
        &Showing(Text::AboutWebLink),  &Showing(Text::AboutMailLabel),
        &Showing(Text::AboutMailLink), &Showing(Text::AboutClose),
    };
    return order;
}

const std::array<const table::AboutControl*, About::StopCount>& About::Stops() {
    static const std::array<const table::AboutControl*, StopCount> stops = [] {
        std::array<const table::AboutControl*, StopCount> found{};
        std::size_t n = 0;
        for (const table::AboutControl& control : table::AboutControls) {
            if (control.tabStop && n < found.size()) found[n++] = &control;
        }
        return found;
    }();
    return stops;
}

int About::StopOf(const char* name) {
    for (int stop = 0; stop < StopCount; ++stop) {
        if (name != nullptr && std::string_view(name) == Stops()[static_cast<std::size_t>(stop)]->name)
            return stop;
    }
    return -1;
}

About::Step About::OnKey(int stop, Key key) {
    const bool on = stop >= 0 && stop < StopCount;
    switch (key) {
    case Key::Tab: return {Step::Kind::Focus, on ? (stop + 1) % StopCount : 0};
    case Key::Backtab: return {Step::Kind::Focus, on ? (stop + StopCount - 1) % StopCount : StopCount - 1};
    case Key::Escape: return {Step::Kind::Close, 0};
    case Key::Enter:
    case Key::Space:
        if (!on) return {};
        if (Closes(*Stops()[static_cast<std::size_t>(stop)])) return {Step::Kind::Close, stop};
        return {Step::Kind::Activate, stop};
    }
    return {};
}

}  // namespace valimbo::play
