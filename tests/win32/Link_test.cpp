// The link label: what it asks the shell to open, how it looks, and a failing opener.
#include "WindowTest.h"

#include <gtest/gtest.h>
#include <stdexcept>

using LinkTest = WindowTest;

namespace {

void Click(HWND Control) {
    SendMessageW(Control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    SendMessageW(Control, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
}

} // namespace

TEST_F(LinkTest, ClickAsksTheOpenerForThePublisherAddressOnBehalfOfTheWindow) {
    OpenWindow();

    Click(Control(LabelLinkId));
    Pump(*Window);

    EXPECT_EQ(Opened, std::vector<std::string>{TAVRILO_WEB_ADDRESS});
    EXPECT_EQ(OpenedBy, std::vector<HWND>{Window->Handle()});
    EXPECT_TRUE(Shown.empty());
}

TEST_F(LinkTest, LinkShowsAsALinkWithThePointingHand) {
    OpenWindow();
    const HWND Link = Control(LabelLinkId);

    EXPECT_EQ(TextOf(Link), Utf16(TAVRILO_WEB_ADDRESS));
    LOGFONTW Font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Link, WM_GETFONT, 0, 0)), sizeof(Font), &Font);
    EXPECT_TRUE(Font.lfUnderline);
    // Over the link the pointer is the pointing hand.
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    SendMessageW(Link, WM_SETCURSOR, reinterpret_cast<WPARAM>(Link),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
    // The link takes no focus: Tab passes it by.
    EXPECT_FALSE(GetWindowLongPtrW(Link, GWL_STYLE) & WS_TABSTOP);
}

TEST_F(LinkTest, FailingOpenerShowsTheLinkMessage) {
    OpenWindow([](HWND, std::string_view) { throw std::runtime_error("no browser"); });

    Click(Control(LabelLinkId));
    Pump(*Window);

    EXPECT_EQ(Texts(), std::vector<std::string>{std::string(LinkFailedMessage)});
    EXPECT_TRUE(IsWindowVisible(Window->Handle()));
}
