#pragma once

#include <filesystem>

/// A fresh temporary folder, removed with everything in it when the object is destroyed.
class TTempFolder {
public:
    /// Throws std::filesystem::filesystem_error when no new folder can be made.
    TTempFolder();
    ~TTempFolder();

    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    const std::filesystem::path& Path() const { return Folder; }

private:
    std::filesystem::path Folder;
};

/// Makes a folder the process's current folder for the object's life; the previous current
/// folder comes back after.
class TCurrentFolder {
public:
    /// Throws std::filesystem::filesystem_error when Folder cannot be made current.
    explicit TCurrentFolder(const std::filesystem::path& Folder);
    ~TCurrentFolder();

    TCurrentFolder(const TCurrentFolder&) = delete;
    TCurrentFolder& operator=(const TCurrentFolder&) = delete;

private:
    const std::filesystem::path Previous;
};
