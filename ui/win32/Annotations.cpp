#include "ui/win32/Annotations.h"

#include "form/Form.h"
#include "ui/win32/SystemFunction.h"
#include "ui/win32/Utf16.h"

#include <iterator>
#include <system_error>
// commctrl.h and oleacc.h need the declarations of windows.h before them.
// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <oleacc.h>
// clang-format on

namespace {

// UI Automation's LiveSetting property, which makes an object a live region, and its polite
// value: screen readers speak the object when it reports a change, once they are done speaking.
constexpr GUID LiveSettingProperty{
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG LivePolite = 1;

// The accessible name of the name label showing Text: the caption, then the name. Screen
// readers speak a live region's name when it reports a change, so the name is in it.
std::wstring NameAccessibleName(const std::wstring& Text) {
    std::wstring Name = Utf16(NameCaption);
    if (!Text.empty()) {
        Name += L' ';
        Name += Text;
    }
    return Name;
}

// Window's text.
std::wstring WindowText(HWND Window) {
    std::wstring Text(static_cast<std::size_t>(GetWindowTextLengthW(Window)) + 1, L'\0');
    Text.resize(static_cast<std::size_t>(
        GetWindowTextW(Window, Text.data(), static_cast<int>(Text.size()))));
    return Text;
}

} // namespace

void TAnnotations::TRelease::operator()(IAccPropServices* Services) const {
    Services->Release();
}

void TAnnotations::Watch(HWND ListControl, HWND NameControl, HWND LinkControl) {
    List = ListControl;
    Name = NameControl;
    Link = LinkControl;
    for (const HWND Control : {List, Name, Link}) {
        SetWindowSubclass(Control, AnnotateWhenAsked, 0, reinterpret_cast<DWORD_PTR>(this));
    }
}

LRESULT CALLBACK TAnnotations::AnnotateWhenAsked(HWND Control, UINT Message, WPARAM WParam,
                                                 LPARAM LParam, UINT_PTR Id,
                                                 DWORD_PTR Annotations) {
    if (Message == WM_GETOBJECT) {
        reinterpret_cast<TAnnotations*>(Annotations)->SetUp();
    } else if (Message == WM_NCDESTROY) {
        RemoveWindowSubclass(Control, AnnotateWhenAsked, Id);
    }
    return DefSubclassProc(Control, Message, WParam, LParam);
}

void TAnnotations::SetUp() {
    // Once, at the first request of a screen reader: COM and the annotation service load then,
    // not while the window starts.
    if (Asked) {
        return;
    }
    Asked = true;
    try {
        Apartment.emplace();
        using TCoCreateInstance = HRESULT(WINAPI*)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*);
        const auto Create = SystemFunction<TCoCreateInstance>(L"ole32.dll", "CoCreateInstance");
        IAccPropServices* Made = nullptr;
        if (FAILED(Create(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                          IID_IAccPropServices, reinterpret_cast<void**>(&Made)))) {
            return;
        }
        Services.reset(Made);
    } catch (const std::system_error&) {
        // Without COM, screen readers read what Windows itself tells of the controls.
        return;
    }
    // Windows names a list by a label before it, which this one has not: its caption names it.
    // Its value stays Windows' own, the selected entry.
    Services->SetHwndPropStr(List, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME,
                             Utf16(CategoryCaption).c_str());
    VARIANT Value{};
    Value.vt = VT_I4;
    Value.lVal = LivePolite;
    Services->SetHwndProp(Name, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, LiveSettingProperty,
                          Value);
    // The name shown so far.
    DescribeName(WindowText(Name));
    // The link: a link, not static text, with the address it opens as its value.
    Value.lVal = ROLE_SYSTEM_LINK;
    Services->SetHwndProp(Link, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_ROLE,
                          Value);
    Services->SetHwndPropStr(Link, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_VALUE,
                             Utf16(WebAddress()).c_str());
}

void TAnnotations::NameShown(const std::wstring& Text) {
    // Screen readers learn of the new name, wherever their focus is: the live region reports
    // its change, and its accessible name and value follow the text.
    DescribeName(Text);
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, Name, OBJID_CLIENT, CHILDID_SELF);
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, Name, OBJID_CLIENT, CHILDID_SELF);
    NotifyWinEvent(LiveRegionChangedEvent, Name, OBJID_CLIENT, CHILDID_SELF);
}

void TAnnotations::DescribeName(const std::wstring& Text) {
    if (!Services) {
        return;
    }
    Services->SetHwndPropStr(Name, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME,
                             NameAccessibleName(Text).c_str());
    Services->SetHwndPropStr(Name, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_VALUE,
                             Text.c_str());
}

void TAnnotations::Clear() {
    if (!Services) {
        return;
    }
    const MSAAPROPID Annotated[] = {PROPID_ACC_NAME, PROPID_ACC_VALUE, PROPID_ACC_ROLE,
                                    LiveSettingProperty};
    for (const HWND Control : {List, Name, Link}) {
        Services->ClearHwndProps(Control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, Annotated,
                                 static_cast<int>(std::size(Annotated)));
    }
    Services.reset();
}
