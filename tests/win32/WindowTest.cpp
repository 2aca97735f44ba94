/*
 * Helpers that drive the Win32 main window in tests as a person would. WindowTest builds TFormMain
 * with seams that record each address opened and each message box asked for. The tests then send
 * messages to controls and call Pump to handle what those messages posted. The free functions find
 * controls by identifier, read their text, place and font, and press keys through the thread's
 * queue. UseMenu relies on TThreadTimer, whose ticks also run inside a menu's own modal loop,
 * because Open does not return until the menu closes.
 */
#include "WindowTest.h"

#include "form/Layout.h"
#include "namedb/NameDatabaseWriter.h"
#include "names/Names.h"

#include <array>

WindowTest::~WindowTest() {
    // The window goes while its folder is still the current one.
    Window.reset();
}

void WindowTest::WriteNames(const std::vector<TNameEntry>& Entries) {
    WriteNameDatabase(Entries, NameDatabaseFileName);
}

void WindowTest::OpenWindow(TWebOpener Opener) {
    if (!Opener) {
        // Owner and address go into OpenedBy and Opened at the same index, so the test can pair
        // them.
        Opener = [this](HWND Owner, std::string_view Address) {
            OpenedBy.push_back(Owner);
            Opened.emplace_back(Address);
        };
    }
    Window =
        std::make_unique<TFormMain>(std::move(Opener), [this](HWND Owner, std::string_view Text) {
            // Whether the owner was visible is taken at the moment of asking, before any later
            // change to the window.
            Shown.push_back({std::string(Text), Owner, IsWindowVisible(Owner) != 0});
        });
    Window->Show();
    // Handles the messages that Show left, so the test sees the window shown and laid out.
    Pump(*Window);
}

HWND WindowTest::Control(int Id) const {
    return FindControl(Window->Handle(), Id);
}

void WindowTest::Generate(int Category) {
    // CB_SETCURSEL does not notify the parent of the change; only the BM_CLICK that follows acts
    // on the chosen category.
    SendMessageW(Control(DogCategoryId), CB_SETCURSEL, static_cast<WPARAM>(Category), 0);
    SendMessageW(Control(ButtonGenerateId), BM_CLICK, 0, 0);
    Pump(*Window);
}

std::vector<std::string> WindowTest::Texts() const {
    std::vector<std::string> Result;
    for (const TShown& Message : Shown) {
        Result.push_back(Message.Text);
    }
    return Result;
}

namespace {

// What FindControl looks for, and what it found.
struct TControlSearch {
    int Id;
    HWND Found;
};

BOOL CALLBACK CheckControl(HWND Child, LPARAM Data) {
    auto* Search = reinterpret_cast<TControlSearch*>(Data);
    // EnumChildWindows visits descendants at every depth. Returning FALSE stops it at the first
    // match; with no match, Found stays nullptr.
    if (GetDlgCtrlID(Child) != Search->Id) {
        return TRUE;
    }
    Search->Found = Child;
    return FALSE;
}

} // namespace

HWND FindControl(HWND Form, int Id) {
    TControlSearch Search{Id, nullptr};
    EnumChildWindows(Form, &CheckControl, reinterpret_cast<LPARAM>(&Search));
    return Search.Found;
}

std::wstring TextOf(HWND Control) {
    // The extra character leaves room for the terminating zero. For example, "Close" gets a buffer
    // of 6, and the copied count of 5 trims the string.
    std::wstring Text(static_cast<std::size_t>(GetWindowTextLengthW(Control)) + 1, L'\0');
    Text.resize(static_cast<std::size_t>(
        GetWindowTextW(Control, Text.data(), static_cast<int>(Text.size()))));
    return Text;
}

RECT PlaceOf(HWND Control) {
    RECT Place{};
    GetWindowRect(Control, &Place);
    // The RECT is treated as two POINTs, and both corners are mapped from screen to parent-client
    // coordinates.
    MapWindowPoints(nullptr, GetParent(Control), reinterpret_cast<POINT*>(&Place), 2);
    return Place;
}

void Pump(TFormMain& Form) {
    MSG Message{};
    // PM_REMOVE takes each message without waiting, so the loop ends once the queue is empty.
    while (PeekMessageW(&Message, nullptr, 0, 0, PM_REMOVE)) {
        if (Message.message == WM_QUIT) {
            // Left for the test to find, as the program's loop would end on it.
            PostQuitMessage(static_cast<int>(Message.wParam));
            return;
        }
        if (!Form.TranslateKeys(Message)) {
            TranslateMessage(&Message);
            DispatchMessageW(&Message);
        }
    }
}

void PressKey(TFormMain& Form, WORD Key, BYTE Modifier) {
    std::array<BYTE, 256> Keys{};
    GetKeyboardState(Keys.data());
    if (Modifier != 0) {
        // The high bit marks the key as down in the thread's keyboard state.
        Keys[Modifier] = 0x80;
    }
    SetKeyboardState(Keys.data());
    const HWND Focus = GetFocus();
    const UINT Scan = MapVirtualKeyW(Key, MAPVK_VK_TO_VSC);
    const bool System = Key == VK_F10;
    PostMessageW(Focus, System ? WM_SYSKEYDOWN : WM_KEYDOWN, Key,
                 static_cast<LPARAM>(1 | (Scan << 16)));
    PostMessageW(Focus, System ? WM_SYSKEYUP : WM_KEYUP, Key,
                 static_cast<LPARAM>(1 | (Scan << 16) | (3u << 30)));
    Pump(Form);
    // The modifier is released only after Pump, so the window's handlers see it held.
    if (Modifier != 0) {
        Keys[Modifier] = 0;
    }
    SetKeyboardState(Keys.data());
}

std::vector<std::wstring> UseMenu(TFormMain& Form, const std::function<void()>& Open,
                                  const std::vector<WORD>& Keys) {
    std::vector<std::wstring> Entries;
    bool Used = false;
    {
        // The menu runs its own loop: a timer of the thread finds it there.
        const TThreadTimer Chooser([&] {
            const HWND Menu = FindWindowW(L"#32768", nullptr);
            // The timer ticks every 20 ms, and Used limits reading and pressing to the first tick
            // that finds the menu visible.
            if (Used || Menu == nullptr || !IsWindowVisible(Menu)) {
                return;
            }
            Used = true;
            const auto Items = reinterpret_cast<HMENU>(SendMessageW(Menu, MN_GETHMENU, 0, 0));
            for (int Index = 0; Index < GetMenuItemCount(Items); ++Index) {
                // Entries longer than 63 characters are cut short at the 64-character buffer.
                std::wstring Text(64, L'\0');
                Text.resize(static_cast<std::size_t>(GetMenuStringW(
                    Items, static_cast<UINT>(Index), Text.data(), 64, MF_BYPOSITION)));
                Entries.push_back(Text);
            }
            for (const WORD Key : Keys) {
                PostMessageW(Menu, WM_KEYDOWN, Key, 0);
            }
        });
        // Open returns once the menu's loop ends, and leaving the scope then kills the timer
        // before Pump runs.
        Open();
    }
    Pump(Form);
    return Entries;
}

namespace {

// The screen's device context with Control's font selected, for measuring text in it.
class TFontContext {
public:
    explicit TFontContext(HWND Control)
        : Context(GetDC(nullptr))
        , Previous(SelectObject(Context,
                                reinterpret_cast<HFONT>(SendMessageW(Control, WM_GETFONT, 0, 0)))) {
    }
    ~TFontContext() {
        // The previous font goes back before the screen's context is released.
        SelectObject(Context, Previous);
        ReleaseDC(nullptr, Context);
    }

    TFontContext(const TFontContext&) = delete;
    TFontContext& operator=(const TFontContext&) = delete;

    HDC Context;
    HGDIOBJ Previous;
};

} // namespace

TEXTMETRICW MetricsOf(HWND Control) {
    const TFontContext Font(Control);
    TEXTMETRICW Metrics{};
    GetTextMetricsW(Font.Context, &Metrics);
    return Metrics;
}

LONG TextWidthIn(HWND Control, const std::wstring& Text) {
    const TFontContext Font(Control);
    SIZE Size{};
    GetTextExtentPoint32W(Font.Context, Text.c_str(), static_cast<int>(Text.size()), &Size);
    return Size.cx;
}

double ScaleOf(HWND Form) {
    return LayoutScale(MetricsOf(Form).tmHeight);
}

thread_local TThreadTimer* TThreadTimer::Current = nullptr;

TThreadTimer::TThreadTimer(std::function<void()> OnTick)
    : Tick(std::move(OnTick))
    , Timer(SetTimer(nullptr, 0, 20, &Run)) {
    Current = this;
}

TThreadTimer::~TThreadTimer() {
    KillTimer(nullptr, Timer);
    Current = nullptr;
}

void CALLBACK TThreadTimer::Run(HWND, UINT, UINT_PTR, DWORD) {
    // Checks for nullptr because Current is cleared when the timer is destroyed.
    if (Current != nullptr) {
        Current->Tick();
    }
}
