#pragma once

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

/// A fresh temporary folder for each test, removed with everything in it afterwards.
class TempFolderTest : public ::testing::Test {
protected:
    TempFolderTest();
    ~TempFolderTest() override;

    /// The path of File inside the test's folder.
    std::string PathOf(const std::string& File) const;

    /// Runs Sql (any number of statements) on the SQLite file Path, creating it when missing;
    /// fails the test when SQLite reports an error.
    static void RunSql(const std::string& Path, const std::string& Sql);

    std::filesystem::path Folder;
};
