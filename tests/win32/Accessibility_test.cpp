// The window as a screen reader reads it: each control's accessible name, role and value through
// Windows' accessibility objects, and the events a new name raises, caught as a screen reader
// catches them. Where the system (Wine) lacks a piece of Windows, the case says which it skips.
#include "WindowTest.h"
#include "names/Names.h"
#include "ui/win32/Annotations.h"
#include "ui/win32/ComApartment.h"
#include "ui/win32/Handles.h"
#include "ui/win32/Utf16.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <oleacc.h>

namespace {

// Owns an interface pointer of COM.
template <typename T> struct TReleased {
    void operator()(T* Object) const { Object->Release(); }
};
template <typename T> using TComPtr = std::unique_ptr<T, TReleased<T>>;

// What a screen reader reads of an accessible object.
struct TAccessibleSeen {
    std::wstring Name;
    LONG Role = 0;
    std::wstring Value;
};

// A string property of the object, or empty.
std::wstring Read(HRESULT (STDMETHODCALLTYPE IAccessible::*Get)(VARIANT, BSTR*),
                  IAccessible& Object, const VARIANT& Child) {
    BSTR Text = nullptr;
    std::wstring Result;
    if (SUCCEEDED((Object.*Get)(Child, &Text)) && Text != nullptr) {
        Result.assign(Text, SysStringLen(Text));
    }
    SysFreeString(Text);
    return Result;
}

TAccessibleSeen Describe(IAccessible& Object, const VARIANT& Child) {
    TAccessibleSeen Seen;
    Seen.Name = Read(&IAccessible::get_accName, Object, Child);
    Seen.Value = Read(&IAccessible::get_accValue, Object, Child);
    VARIANT Role{};
    if (SUCCEEDED(Object.get_accRole(Child, &Role)) && Role.vt == VT_I4) {
        Seen.Role = Role.lVal;
    }
    return Seen;
}

VARIANT Self() {
    VARIANT Child{};
    Child.vt = VT_I4;
    Child.lVal = CHILDID_SELF;
    return Child;
}

// The accessible object ObjectId (OBJID_CLIENT, OBJID_WINDOW) of Window, as a screen reader
// gets it from Windows.
TAccessibleSeen ReadObject(HWND Window, LONG ObjectId = OBJID_CLIENT) {
    IAccessible* Object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(Window, static_cast<DWORD>(ObjectId),
                                          __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&Object)))) {
        return {};
    }
    const TComPtr<IAccessible> Owned(Object);
    return Describe(*Object, Self());
}

// Whether the system's accessibility objects carry the dynamic annotations of a control: a
// name set on a plain static control comes back.
bool AnnotationsReachTheObjects() {
    const TComApartment Apartment;
    IAccPropServices* Services = nullptr;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices, reinterpret_cast<void**>(&Services)))) {
        return false;
    }
    const TComPtr<IAccPropServices> Owned(Services);
    const TWindow Probe(CreateWindowExW(0, L"Static", L"shown", WS_POPUP, 0, 0, 10, 10, nullptr,
                                        nullptr, GetModuleHandleW(nullptr), nullptr));
    Services->SetHwndPropStr(Probe.get(), static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                             PROPID_ACC_NAME, L"annotated");
    const bool Reached = ReadObject(Probe.get()).Name == L"annotated";
    Services->ClearHwndProps(Probe.get(), static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                             &PROPID_ACC_NAME, 1);
    return Reached;
}

// Whether the system's accessibility objects of Windows' own controls tell their kind: a button
// reads as a push button, not as a bare client area.
bool ControlsHaveTheirRoles() {
    const TWindow Probe(CreateWindowExW(0, L"Button", L"probe", WS_POPUP | BS_PUSHBUTTON, 0, 0, 10,
                                        10, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr));
    return ReadObject(Probe.get()).Role == ROLE_SYSTEM_PUSHBUTTON;
}

const char* const NoRoles = "the system's accessibility objects of Windows' controls give every "
                            "control the role of a client area (no control proxies)";
const char* const NoAnnotations = "the system's accessibility objects do not carry dynamic "
                                  "annotations (IAccPropServices)";

// One accessibility event as a screen reader gets it, and the object's name and value then.
struct TEventSeen {
    DWORD Event;
    HWND Window;
    TAccessibleSeen Object;
};

// Catches the name, value and live-region events that the thread's windows raise while it
// lives, out of context, as a screen reader does; they come while the thread handles messages.
class TEventWatcher {
public:
    TEventWatcher()
        : Hook(SetWinEventHook(EVENT_OBJECT_NAMECHANGE, LiveRegionChangedEvent, nullptr, &Record,
                               GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT)) {
        Current = this;
    }
    ~TEventWatcher() {
        UnhookWinEvent(Hook);
        Current = nullptr;
    }
    TEventWatcher(const TEventWatcher&) = delete;
    TEventWatcher& operator=(const TEventWatcher&) = delete;

    bool Hooked() const { return Hook != nullptr; }

    // The events of Event raised on Window.
    std::vector<TEventSeen> Of(HWND Window, DWORD Event) const {
        std::vector<TEventSeen> Found;
        for (const TEventSeen& Seen : Events) {
            if (Seen.Window == Window && Seen.Event == Event) {
                Found.push_back(Seen);
            }
        }
        return Found;
    }

    // Whether any event at all came from Window.
    bool AnyFrom(HWND Window) const {
        for (const TEventSeen& Seen : Events) {
            if (Seen.Window == Window) {
                return true;
            }
        }
        return false;
    }

private:
    static void CALLBACK Record(HWINEVENTHOOK, DWORD Event, HWND Window, LONG ObjectId,
                                LONG ChildId, DWORD, DWORD) {
        if (Current == nullptr) {
            return;
        }
        TEventSeen Seen{Event, Window, {}};
        IAccessible* Object = nullptr;
        VARIANT Child{};
        if (SUCCEEDED(AccessibleObjectFromEvent(Window, static_cast<DWORD>(ObjectId),
                                                static_cast<DWORD>(ChildId), &Object, &Child))) {
            const TComPtr<IAccessible> Owned(Object);
            Seen.Object = Describe(*Object, Child);
        }
        Current->Events.push_back(Seen);
    }

    HWINEVENTHOOK Hook;
    std::vector<TEventSeen> Events;
    static TEventWatcher* Current;
};

TEventWatcher* TEventWatcher::Current = nullptr;

// Handles the thread's messages for a while, so that events raised out of context arrive.
void Settle(TFormMain& Form) {
    for (int Round = 0; Round < 10; ++Round) {
        Pump(Form);
        Sleep(10);
    }
    Pump(Form);
}

struct TControlCase {
    const char* Name;
    int Id;
    TAccessibleSeen Expected;
    // Whether the expectation rests on the window's annotations, beyond what Windows gives.
    bool Annotated;
};

void PrintTo(const TControlCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

const std::wstring Address = Utf16(TAVRILO_WEB_ADDRESS);

const TControlCase Controls[] = {
    {"NameGroup", GroupBox1Id, {L"Your Horse Name is:", ROLE_SYSTEM_GROUPING, L""}, false},
    {"Name", DogLabelId, {L"Your Horse Name is:", ROLE_SYSTEM_STATICTEXT, L""}, true},
    {"CategoryGroup", GroupBox2Id, {L"My Horse is:", ROLE_SYSTEM_GROUPING, L""}, false},
    {"CategoryList", DogCategoryId, {L"My Horse is:", ROLE_SYSTEM_COMBOBOX, L"-- Any --"}, true},
    {"Generate", ButtonGenerateId, {L"Generate Horse Name!", ROLE_SYSTEM_PUSHBUTTON, L""}, false},
    {"Close", ButtonCloseId, {L"Close", ROLE_SYSTEM_PUSHBUTTON, L""}, false},
    {"Link", LabelLinkId, {Address, ROLE_SYSTEM_LINK, Address}, true},
};

class AccessibleControlTest : public WindowTest,
                              public ::testing::WithParamInterface<TControlCase> {};

using AccessibilityTest = WindowTest;

} // namespace

TEST_P(AccessibleControlTest, ReadsAsAScreenReaderReadsIt) {
    const TControlCase& Case = GetParam();
    const bool Annotations = AnnotationsReachTheObjects();
    OpenWindow();

    const TAccessibleSeen Seen = ReadObject(Control(Case.Id));
    if (Case.Annotated && !Annotations) {
        GTEST_SKIP() << NoAnnotations << ", which this control's name, role and value need";
    }
    EXPECT_EQ(Seen.Name, Case.Expected.Name);
    if (!ControlsHaveTheirRoles()) {
        GTEST_SKIP() << NoRoles << ": the role and value";
    }
    EXPECT_EQ(Seen.Role, Case.Expected.Role);
    EXPECT_EQ(Seen.Value, Case.Expected.Value);
}

INSTANTIATE_TEST_SUITE_P(Controls, AccessibleControlTest, ::testing::ValuesIn(Controls),
                         [](const ::testing::TestParamInfo<TControlCase>& Info) {
                             return std::string(Info.param.Name);
                         });

TEST_F(AccessibilityTest, WindowIsNamedByItsCaption) {
    OpenWindow();

    const TAccessibleSeen Seen = ReadObject(Window->Handle());
    EXPECT_EQ(Seen.Name, Utf16(WindowCaption()));
    EXPECT_EQ(Seen.Role, ROLE_SYSTEM_CLIENT);
}

TEST_F(AccessibilityTest, GenerateByKeyAnnouncesTheNewNameAndAnEmptyCategoryNothing) {
    const bool Annotations = AnnotationsReachTheObjects();
    WriteNames({{"Black", "Midnight"}});
    OpenWindow();
    const HWND DogLabel = Control(DogLabelId);
    TEventWatcher Watcher;
    ASSERT_TRUE(Watcher.Hooked());

    // Tab from the list to Generate, and Space on it, as a person does.
    ASSERT_EQ(GetFocus(), Control(DogCategoryId));
    PressKey(*Window, VK_TAB);
    ASSERT_EQ(GetFocus(), Control(ButtonGenerateId));
    PressKey(*Window, VK_SPACE);
    Settle(*Window);

    ASSERT_EQ(TextOf(DogLabel), L"Midnight");
    // The focus stays where it was.
    EXPECT_EQ(GetFocus(), Control(ButtonGenerateId));
    const std::vector<TEventSeen> Live = Watcher.Of(DogLabel, LiveRegionChangedEvent);
    ASSERT_EQ(Live.size(), 1u);
    EXPECT_FALSE(Watcher.Of(DogLabel, EVENT_OBJECT_NAMECHANGE).empty());

    // Red has no names: nothing shown, nothing announced.
    {
        TEventWatcher Quiet;
        SendMessageW(Control(DogCategoryId), CB_SETCURSEL, 9, 0);
        PressKey(*Window, VK_SPACE);
        Settle(*Window);
        EXPECT_EQ(TextOf(DogLabel), L"Midnight");
        EXPECT_FALSE(Quiet.AnyFrom(DogLabel));
    }

    // What a screen reader speaks for a live region: its name, read when the event comes.
    if (!Annotations) {
        GTEST_SKIP() << NoAnnotations << ": the name's accessible name and value";
    }
    EXPECT_EQ(Live.front().Object.Name, L"Your Horse Name is: Midnight");
    EXPECT_EQ(Live.front().Object.Value, L"Midnight");
}

TEST_F(AccessibilityTest, EarlierNameChosenFromTheMenuIsAnnouncedAsADrawnOne) {
    const bool Annotations = AnnotationsReachTheObjects();
    WriteNames({{"Black", "Midnight"}, {"Red", "Ruby"}});
    OpenWindow();
    const HWND DogLabel = Control(DogLabelId);
    Generate(2);
    Generate(9);
    SetFocus(Control(DogCategoryId));
    TEventWatcher Watcher;
    ASSERT_TRUE(Watcher.Hooked());

    // The Menu key, down over Copy to Midnight, and Enter.
    UseMenu(*Window, [this] { PressKey(*Window, VK_APPS); }, {VK_DOWN, VK_DOWN, VK_RETURN});
    Settle(*Window);

    ASSERT_EQ(TextOf(DogLabel), L"Midnight");
    EXPECT_EQ(GetFocus(), Control(DogCategoryId));
    const std::vector<TEventSeen> Live = Watcher.Of(DogLabel, LiveRegionChangedEvent);
    ASSERT_EQ(Live.size(), 1u);
    EXPECT_FALSE(Watcher.Of(DogLabel, EVENT_OBJECT_NAMECHANGE).empty());
    if (!Annotations) {
        GTEST_SKIP() << NoAnnotations << ": the name's accessible name and value";
    }
    EXPECT_EQ(Live.front().Object.Name, L"Your Horse Name is: Midnight");
    EXPECT_EQ(Live.front().Object.Value, L"Midnight");
}

TEST_F(AccessibilityTest, MessageBoxIsADialogNamedByTheTitle) {
    OpenWindow();
    TAccessibleSeen Box;
    std::vector<std::wstring> Names;
    {
        // Read while the box is open, then closed with OK.
        const TThreadTimer Timer([&] {
            const HWND Open = FindWindowW(L"#32770", Utf16(ApplicationTitle).c_str());
            if (Open == nullptr || !IsWindowVisible(Open)) {
                return;
            }
            Box = ReadObject(Open);
            for (HWND Child = GetWindow(Open, GW_CHILD); Child != nullptr;
                 Child = GetWindow(Child, GW_HWNDNEXT)) {
                Names.push_back(ReadObject(Child).Name);
            }
            PostMessageW(Open, WM_COMMAND, IDOK, 0);
        });
        ShowMessage(Window->Handle(), "Link Error");
    }

    // Named by its title, its text and its one button readable.
    EXPECT_EQ(Box.Name, Utf16(ApplicationTitle));
    EXPECT_NE(std::find(Names.begin(), Names.end(), L"Link Error"), Names.end());
    EXPECT_NE(std::find(Names.begin(), Names.end(), L"OK"), Names.end());
    if (!ControlsHaveTheirRoles()) {
        GTEST_SKIP() << NoRoles << ": the box's role of a dialog";
    }
    EXPECT_EQ(Box.Role, ROLE_SYSTEM_DIALOG);
}
