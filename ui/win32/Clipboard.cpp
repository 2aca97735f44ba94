/*
 * Copies a control's text to the clipboard: a guard keeps the clipboard open for the call, and a
 * unique_ptr frees the memory on each early return unless the clipboard has taken it.
 */
#include "ui/win32/Clipboard.h"

#include <memory>

namespace {

// The clipboard, open for Owner while the object lives.
class TOpenClipboard {
public:
    explicit TOpenClipboard(HWND Owner)
        : Open(OpenClipboard(Owner) != 0) {}
    ~TOpenClipboard() {
        if (Open) {
            CloseClipboard();
        }
    }

    TOpenClipboard(const TOpenClipboard&) = delete;
    TOpenClipboard& operator=(const TOpenClipboard&) = delete;

    bool IsOpen() const { return Open; }

private:
    bool Open;
};

struct TGlobalFree {
    void operator()(HGLOBAL Memory) const { GlobalFree(Memory); }
};

} // namespace

void CopyText(HWND Owner, HWND Source) {
    const int Length = GetWindowTextLengthW(Source);
    if (Length == 0) {
        return;
    }
    const TOpenClipboard Clipboard(Owner);
    // Length + 1 leaves room for the null GetWindowTextW writes; for example, 5 characters need 6
    // wchar_t, or 12 bytes.
    std::unique_ptr<void, TGlobalFree> Memory(
        GlobalAlloc(GMEM_MOVEABLE, static_cast<SIZE_T>(Length + 1) * sizeof(wchar_t)));
    if (!Clipboard.IsOpen() || !Memory) {
        return;
    }
    auto* Text = static_cast<wchar_t*>(GlobalLock(Memory.get()));
    if (Text == nullptr) {
        return;
    }
    GetWindowTextW(Source, Text, Length + 1);
    GlobalUnlock(Memory.get());
    // EmptyClipboard makes Owner, for which the clipboard was opened, its owner.
    EmptyClipboard();
    // The clipboard owns the memory once it has taken it.
    if (SetClipboardData(CF_UNICODETEXT, Memory.get()) != nullptr) {
        Memory.release();
    }
}
