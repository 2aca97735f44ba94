#include "TempFolder.h"

#include <random>
#include <string>
#include <system_error>

TTempFolder::TTempFolder() {
    // A name drawn at random; creating the folder fails when it stands there already.
    std::random_device Random;
    const std::filesystem::path Temp = std::filesystem::temp_directory_path();
    for (int Attempt = 0; Attempt < 100; ++Attempt) {
        const std::filesystem::path Candidate = Temp / ("tavrilo-" + std::to_string(Random()));
        if (std::filesystem::create_directory(Candidate)) {
            Folder = Candidate;
            return;
        }
    }
    throw std::filesystem::filesystem_error("no new temporary folder", Temp,
                                            std::make_error_code(std::errc::file_exists));
}

TTempFolder::~TTempFolder() {
    std::error_code Ignored;
    // A read-only file cannot be removed on Windows: give every entry its write permission back.
    for (const auto& Entry : std::filesystem::recursive_directory_iterator(Folder, Ignored)) {
        std::filesystem::permissions(Entry.path(), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add, Ignored);
    }
    std::filesystem::remove_all(Folder, Ignored);
}

TCurrentFolder::TCurrentFolder(const std::filesystem::path& Folder)
    : Previous(std::filesystem::current_path()) {
    std::filesystem::current_path(Folder);
}

TCurrentFolder::~TCurrentFolder() {
    std::error_code Ignored;
    std::filesystem::current_path(Previous, Ignored);
}
