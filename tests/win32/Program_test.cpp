// The built program as Windows reads it: its version record, its icon and its manifest.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include <windows.h>

namespace {

// The program, built at the top of the build tree like every program of the build.
std::filesystem::path ProgramFile() {
    std::wstring Own(MAX_PATH, L'\0');
    Own.resize(GetModuleFileNameW(nullptr, Own.data(), MAX_PATH));
    return std::filesystem::path(Own).parent_path() / TAVRILO_PROGRAM_NAME;
}

struct TFreeLibrary {
    void operator()(HMODULE Module) const { FreeLibrary(Module); }
};
using TModule = std::unique_ptr<std::remove_pointer_t<HMODULE>, TFreeLibrary>;

// The program's resources, without running any of its code.
TModule ProgramResources() {
    return TModule(LoadLibraryExW(ProgramFile().c_str(), nullptr,
                                  LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
}

// The bytes of resource Id of Type in Module, or none.
std::string ResourceBytes(HMODULE Module, LPCWSTR Type, int Id) {
    const HRSRC Found = FindResourceW(Module, MAKEINTRESOURCEW(Id), Type);
    if (Found == nullptr) {
        return {};
    }
    const auto* Bytes = static_cast<const char*>(LockResource(LoadResource(Module, Found)));
    return Bytes == nullptr ? std::string() : std::string(Bytes, SizeofResource(Module, Found));
}

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::wstring File = ProgramFile().wstring();
        DWORD Ignored = 0;
        Record.resize(GetFileVersionInfoSizeW(File.c_str(), &Ignored));
        ASSERT_FALSE(Record.empty()) << "no version record in " << ProgramFile().string();
        ASSERT_TRUE(
            GetFileVersionInfoW(File.c_str(), 0, static_cast<DWORD>(Record.size()), Record.data()));
    }

    // The text of Field in the record's U.S. English, Windows Latin-1 table, or "(none)".
    std::wstring Text(const std::wstring& Field) {
        void* Value = nullptr;
        UINT Length = 0;
        const std::wstring Path = L"\\StringFileInfo\\040904E4\\" + Field;
        if (!VerQueryValueW(Record.data(), Path.c_str(), &Value, &Length)) {
            return L"(none)";
        }
        const auto* Characters = static_cast<const wchar_t*>(Value);
        return std::wstring(Characters, Length > 0 ? Length - 1 : 0);
    }

    std::vector<char> Record;
};

} // namespace

TEST_F(ProgramTest, VersionRecordHasTheVersionsTheTitleAndTheCompanyOnly) {
    void* Value = nullptr;
    UINT Length = 0;
    ASSERT_TRUE(VerQueryValueW(Record.data(), L"\\", &Value, &Length));
    ASSERT_EQ(Length, sizeof(VS_FIXEDFILEINFO));
    const auto* Fixed = static_cast<const VS_FIXEDFILEINFO*>(Value);
    EXPECT_EQ(Fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(Fixed->dwFileVersionMS, (1u << 16) | 2u);
    EXPECT_EQ(Fixed->dwFileVersionLS, 4u);
    EXPECT_EQ(Fixed->dwProductVersionMS, 1u << 16);
    EXPECT_EQ(Fixed->dwProductVersionLS, 0u);
    EXPECT_EQ(Fixed->dwFileType, static_cast<DWORD>(VFT_APP));

    ASSERT_TRUE(VerQueryValueW(Record.data(), L"\\VarFileInfo\\Translation", &Value, &Length));
    ASSERT_EQ(Length, 4u);
    EXPECT_EQ(static_cast<const WORD*>(Value)[0], 0x0409);
    EXPECT_EQ(static_cast<const WORD*>(Value)[1], 1252);

    EXPECT_EQ(Text(L"CompanyName"), TAVRILO_WEB_DOMAIN_WIDE);
    EXPECT_EQ(Text(L"FileDescription"), L"Tavrilo");
    EXPECT_EQ(Text(L"FileVersion"), L"1.2.0.4");
    EXPECT_EQ(Text(L"ProductVersion"), L"1.0.0.0");
    for (const wchar_t* Empty : {L"InternalName", L"LegalCopyright", L"LegalTrademarks",
                                 L"OriginalFilename", L"ProductName", L"Comments"}) {
        EXPECT_EQ(Text(Empty), L"") << testing::PrintToString(std::wstring(Empty));
    }
}

TEST_F(ProgramTest, FileIconHasTheThreeSizes) {
    const TModule Program = ProgramResources();
    ASSERT_NE(Program, nullptr);
    // The first icon group, which the shell shows for the file: a header of three words, then
    // one entry of 14 bytes per picture, whose first byte is the width.
    const std::string Group = ResourceBytes(Program.get(), RT_GROUP_ICON, 1);
    ASSERT_GE(Group.size(), 6u);
    WORD Count = 0;
    std::memcpy(&Count, Group.data() + 4, sizeof(Count));
    ASSERT_EQ(Group.size(), 6u + 14u * Count);
    std::vector<int> Widths;
    for (WORD Entry = 0; Entry < Count; ++Entry) {
        Widths.push_back(static_cast<unsigned char>(Group[6 + 14 * std::size_t{Entry}]));
    }
    std::sort(Widths.begin(), Widths.end());
    EXPECT_EQ(Widths, (std::vector<int>{16, 32, 48}));
}

TEST_F(ProgramTest, ManifestAsksForVisualStylesDeclaresDpiAwarenessAndRunsAsInvoker) {
    const TModule Program = ProgramResources();
    ASSERT_NE(Program, nullptr);
    const std::string Manifest = ResourceBytes(Program.get(), RT_MANIFEST, 1);
    EXPECT_NE(Manifest.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""),
              std::string::npos);
    EXPECT_NE(Manifest.find(">true</dpiAware>"), std::string::npos);
    EXPECT_NE(Manifest.find("<requestedExecutionLevel level=\"asInvoker\""), std::string::npos);
}
