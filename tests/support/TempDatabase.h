#pragma once

#include "TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

/// Path as UTF-8, the form in which SQLite takes file names on every system.
std::string Utf8Path(const std::filesystem::path& Path);

/// Runs Sql (any number of statements) on the SQLite file Database, creating it when missing.
/// Throws std::runtime_error with SQLite's message when a statement fails.
void RunSql(const std::filesystem::path& Database, const std::string& Sql);

/// A fresh temporary folder for each test, removed with everything in it afterwards.
class TempFolderTest : public ::testing::Test {
protected:
    /// The path of File inside the test's folder.
    std::string PathOf(const std::string& File) const;

private:
    const TTempFolder Temp;

protected:
    const std::filesystem::path Folder = Temp.Path();
};

/// A fresh temporary folder for each test, made the current directory while the test runs, as
/// the folder where the program looks for its name database; the previous current directory
/// comes back after.
class CurrentFolderTest : public TempFolderTest {
private:
    const TCurrentFolder Current{Folder};
};
