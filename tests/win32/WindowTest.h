#pragma once

#include "namedb/NameList.h"
#include "support/TempDatabase.h"
#include "ui/win32/FormMain.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

/// The window of each test, in a temporary folder made the current directory for the test.
class WindowTest : public CurrentFolderTest {
protected:
    ~WindowTest() override;

    /// What one message box of the window's seam was asked to show.
    struct TShown {
        std::string Text;
        HWND Owner = nullptr;
        bool OwnerVisible = false;
    };

    /// Writes Entries as the name database in the current folder.
    static void WriteNames(const std::vector<TNameEntry>& Entries);

    /// Makes the window (its seams record what they are asked) in the current folder and shows
    /// it. Opener, when given, stands in for the recording opener.
    void OpenWindow(TWebOpener Opener = nullptr);

    /// The control Id of the window.
    HWND Control(int Id) const;

    /// Chooses Category in the list and clicks Generate, as a person would.
    void Generate(int Category);

    /// The texts the window's message boxes were asked to show, in order.
    std::vector<std::string> Texts() const;

    std::unique_ptr<TFormMain> Window;
    std::vector<TShown> Shown;
    std::vector<std::string> Opened;
    std::vector<HWND> OpenedBy;
};

/// The control of Form whose identifier is Id, at any depth, or none.
HWND FindControl(HWND Form, int Id);

/// Control's text.
std::wstring TextOf(HWND Control);

/// Control's rectangle in its parent's client area.
RECT PlaceOf(HWND Control);

/// Handles the messages waiting for the thread as the program's message loop does, with the
/// window's keys; returns once none is waiting.
void Pump(TFormMain& Form);

/// Presses and releases Key on the control with the focus, through the thread's message queue,
/// with the key Modifier (VK_CONTROL or VK_SHIFT) held down when one is given. F10 comes as a
/// system key, as Windows sends it.
void PressKey(TFormMain& Form, WORD Key, BYTE Modifier = 0);

/// Opens a popup menu of Form with Open, which posts what opens it and handles the messages;
/// while it is open, reads its entries (a separator's text is empty) and presses Keys in it, as
/// a person would; then handles the messages that its choice left. Returns the entries, or none
/// when no menu opened.
std::vector<std::wstring> UseMenu(TFormMain& Form, const std::function<void()>& Open,
                                  const std::vector<WORD>& Keys);

/// The metrics of Control's font, as the font mapper made it.
TEXTMETRICW MetricsOf(HWND Control);

/// Text's width on one line in Control's font.
LONG TextWidthIn(HWND Control, const std::wstring& Text);

/// The scale factor of the window's layout: its default font's text height over 13.
double ScaleOf(HWND Form);

/// Runs Tick every 20 milliseconds on this thread while it lives, also inside the loops of
/// message boxes and menus. One at a time: a timer procedure gets no data of its own, so it
/// calls the thread's current timer.
class TThreadTimer {
public:
    explicit TThreadTimer(std::function<void()> OnTick);
    ~TThreadTimer();

    TThreadTimer(const TThreadTimer&) = delete;
    TThreadTimer& operator=(const TThreadTimer&) = delete;

private:
    static void CALLBACK Run(HWND, UINT, UINT_PTR, DWORD);

    std::function<void()> Tick;
    UINT_PTR Timer;
    static thread_local TThreadTimer* Current;
};
