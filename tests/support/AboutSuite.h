// One suite of what the About window does over the window that owns it: what closes it and what does
// not, what its links hand to the desktop, and a window of its own at each opening over an owner that
// takes no click meanwhile. Each test program runs it over the owner it has.
#pragma once

#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace valimbo::ui {
class TForm2;
}  // namespace valimbo::ui

namespace valimbo::test {

// The window that the About window comes up over.
class AboutOwner {
public:
    virtual ~AboutOwner() = default;

    virtual QWidget& Window() = 0;
    // What a player does to bring the About window up; returns once it has gone.
    virtual void Open() = 0;
    // What a player clicks on the owner while the About window is up.
    virtual void ClickBehind() = 0;
    // The owner is as it was before the About window first came: no click behind it went through.
    virtual void ExpectUnchanged() = 0;
    // Once the About window has gone, a click on the owner goes through again.
    virtual void ExpectFreeAgain() = 0;
};

struct AboutOwnerKind {
    const char* name;
    std::function<std::unique_ptr<AboutOwner>()> make;
};

class AboutOverItsOwner : public ::testing::TestWithParam<AboutOwnerKind> {
protected:
    void SetUp() override { owner = GetParam().make(); }
    void TearDown() override { owner.reset(); }

    std::unique_ptr<AboutOwner> owner;
};

// The name of an instantiation's tests, and what a failure says of the parameter: the owner's name.
std::string OwnerName(const ::testing::TestParamInfo<AboutOwnerKind>& info);
void PrintTo(const AboutOwnerKind& kind, std::ostream* out);

// A click a few pixels into a control of the About window, through the window as the mouse makes it.
void ClickIn(ui::TForm2& about, const char* name);

}  // namespace valimbo::test
