// A stand-in for the user's web browser, for the shell's "open" verb to start in a test:
//
//   tavrilo_stand_in_browser RECORD ADDRESS
//
// writes ADDRESS (in UTF-8) and a line end to the file RECORD, whole or not at all.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
    if (__argc != 3) {
        return 2;
    }
    const std::wstring Record = __wargv[1];
    const wchar_t* Address = __wargv[2];
    std::string Text(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, Address, -1, nullptr,
                                                                  0, nullptr, nullptr)),
                     '\0');
    WideCharToMultiByte(CP_UTF8, 0, Address, -1, Text.data(), static_cast<int>(Text.size()),
                        nullptr, nullptr);
    // The size counted the terminating zero, which becomes the line end.
    Text.back() = '\n';

    // Written beside the record, then put in its place: whoever waits for the record finds it
    // whole.
    const std::wstring Partial = Record + L".partial";
    FILE* File = _wfopen(Partial.c_str(), L"wb");
    if (File == nullptr) {
        return 1;
    }
    const bool Written = std::fwrite(Text.data(), 1, Text.size(), File) == Text.size();
    if (std::fclose(File) != 0 || !Written) {
        return 1;
    }
    return MoveFileExW(Partial.c_str(), Record.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
