// Prints the target, the working folder and the icon ("file,index") of a Windows shortcut
// (.lnk) file, one a line, as the shell reads them. Exits with 1 when the shortcut cannot be read.
#include <cstdio>
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

namespace {

// The COM library for the life of the object.
class TComLibrary {
public:
    TComLibrary()
        : Result(CoInitialize(nullptr)) {}
    ~TComLibrary() {
        if (SUCCEEDED(Result)) {
            CoUninitialize();
        }
    }
    TComLibrary(const TComLibrary&) = delete;
    TComLibrary& operator=(const TComLibrary&) = delete;

    bool Ready() const { return SUCCEEDED(Result); }

private:
    HRESULT Result;
};

// One reference to a COM object, released with the holder.
template <typename TInterface> class TComRef {
public:
    TComRef() = default;
    ~TComRef() {
        if (Object != nullptr) {
            Object->Release();
        }
    }
    TComRef(const TComRef&) = delete;
    TComRef& operator=(const TComRef&) = delete;

    TInterface* operator->() const { return Object; }
    void** Out() { return reinterpret_cast<void**>(&Object); }

private:
    TInterface* Object = nullptr;
};

} // namespace

int wmain(int Count, wchar_t* Arguments[]) {
    if (Count != 2) {
        std::fputs("usage: read-shortcut FILE.lnk\n", stderr);
        return 2;
    }
    const TComLibrary Com;
    TComRef<IShellLinkW> Link;
    TComRef<IPersistFile> File;
    wchar_t Target[MAX_PATH] = {};
    wchar_t WorkingFolder[MAX_PATH] = {};
    wchar_t Icon[MAX_PATH] = {};
    int IconIndex = 0;
    if (!Com.Ready() ||
        FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                Link.Out())) ||
        FAILED(Link->QueryInterface(IID_IPersistFile, File.Out())) ||
        FAILED(File->Load(Arguments[1], STGM_READ)) ||
        FAILED(Link->GetPath(Target, MAX_PATH, nullptr, 0)) ||
        FAILED(Link->GetWorkingDirectory(WorkingFolder, MAX_PATH)) ||
        FAILED(Link->GetIconLocation(Icon, MAX_PATH, &IconIndex))) {
        std::fprintf(stderr, "cannot read the shortcut %ls\n", Arguments[1]);
        return 1;
    }
    std::printf("%ls\n%ls\n%ls,%d\n", Target, WorkingFolder, Icon, IconIndex);
    return 0;
}
