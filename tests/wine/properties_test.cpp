// What the Windows backend's text boxes do beyond the conformance suite.
#include "suite_fixture.h"
#include "win32_driver.h"

namespace conformance {

// Text1 is never shown, but a box the player could type into passes the
// text on, and the change runs.
TEST_F(Backend, TypedTextComesBackThroughTheControl)
{
    auto& text = form.get<forms::TextBox>("Text1");
    int changes = 0;
    text.on_change = [&] { ++changes; };
    SetWindowTextW(static_cast<Win32Driver&>(*driver).child("Text1"), L"42");
    EXPECT_EQ(text.text(), "42");
    EXPECT_EQ(changes, 1);
}

}  // namespace conformance
