// The shipped name database against the window: every name fits the name's group box in the
// font the name is shown in.
#include "WindowTest.h"
#include "db/SqliteDatabase.h"
#include "db/SqliteQueryResults.h"
#include "names/Names.h"
#include "ui/win32/Utf16.h"

#include <gtest/gtest.h>

namespace {

// Every name of the shipped database, built at the top of the build tree beside the suite's
// program, read as the program reads it (the third column) and decoded from its UTF-8 bytes.
std::vector<std::wstring> ShippedNames() {
    std::wstring Own(MAX_PATH, L'\0');
    Own.resize(GetModuleFileNameW(nullptr, Own.data(), MAX_PATH));
    TSqliteDatabase Shipped(
        Utf8Path(std::filesystem::path(Own).parent_path() / NameDatabaseFileName));
    std::vector<std::wstring> Names;
    for (const auto Rows = Shipped.Query("SELECT * FROM horse_name"); !Rows->Eof(); Rows->Next()) {
        Names.push_back(Utf16(Rows->ColumnText(2)));
    }
    return Names;
}

using ShippedNamesTest = WindowTest;

} // namespace

TEST_F(ShippedNamesTest, EveryNameFitsItsGroupBox) {
    const std::vector<std::wstring> Names = ShippedNames();
    ASSERT_FALSE(Names.empty()) << "The shipped name database has no names to read";
    OpenWindow();
    const HWND DogLabel = Control(DogLabelId);
    RECT Box{};
    GetClientRect(Control(GroupBox1Id), &Box);
    // Inside the frame: from the name's left edge to the frame's line on the right.
    const LONG Room = Box.right - PlaceOf(DogLabel).left - 2;

    std::vector<std::wstring> TooWide;
    for (const std::wstring& Name : Names) {
        if (TextWidthIn(DogLabel, Name) > Room) {
            TooWide.push_back(Name);
        }
    }

    EXPECT_TRUE(TooWide.empty()) << TooWide.size() << " of " << Names.size()
                                 << " names do not fit, the first: "
                                 << testing::PrintToString(TooWide.front());
}
