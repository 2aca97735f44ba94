#pragma once

#include "ui/win32/ComApartment.h"

#include <memory>
#include <optional>
#include <string>
#include <windows.h>

struct IAccPropServices;

/// The accessibility event of a live region's change (EVENT_OBJECT_LIVEREGIONCHANGED), which
/// Windows 8 brought; earlier systems pass it on as an event they do not know.
inline constexpr DWORD LiveRegionChangedEvent = 0x8019;

/// What screen readers read beyond what Windows tells them of the window's controls: the list's
/// name, the name's name, value and live region, and the link's role and address. Set up when a
/// screen reader first asks the window or one of those controls for its accessible object.
class TAnnotations {
public:
    TAnnotations() = default;
    TAnnotations(const TAnnotations&) = delete;
    TAnnotations& operator=(const TAnnotations&) = delete;

    /// The controls to annotate: the category list ListControl, the name NameControl and the
    /// link LinkControl, each watched for a screen reader's request. The object outlives them.
    void Watch(HWND ListControl, HWND NameControl, HWND LinkControl);

    /// Sets the annotations up, at the first call: COM and the annotation service load then.
    void SetUp();

    /// Tells screen readers that Name now shows Text: its accessible name and value follow the
    /// text, and its live region reports the change.
    void NameShown(const std::wstring& Text);

    /// Clears the annotations, before the controls go.
    void Clear();

private:
    struct TRelease {
        void operator()(IAccPropServices* Services) const;
    };

    static LRESULT CALLBACK AnnotateWhenAsked(HWND Control, UINT Message, WPARAM WParam,
                                              LPARAM LParam, UINT_PTR Id, DWORD_PTR Annotations);
    void DescribeName(const std::wstring& Text);

    HWND List = nullptr;
    HWND Name = nullptr;
    HWND Link = nullptr;
    // COM, from the first request of a screen reader on.
    bool Asked = false;
    std::optional<TComApartment> Apartment;
    // The annotation service, or none until a screen reader asks or where Windows has no such
    // service.
    std::unique_ptr<IAccPropServices, TRelease> Services;
};
