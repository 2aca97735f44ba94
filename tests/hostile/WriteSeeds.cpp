// Writes the database file of every case of the hostile table into a folder, one file named
// after its case, as the seed corpus of the fuzz target.

#include "HostileFiles.h"

#include <exception>
#include <filesystem>
#include <iostream>

int main(int ArgumentCount, char** Arguments) {
    if (ArgumentCount != 2) {
        std::cerr << "Usage: " << Arguments[0] << " FOLDER\n";
        return 2;
    }
    try {
        const std::filesystem::path Folder = Arguments[1];
        std::filesystem::create_directories(Folder);
        const std::filesystem::path Work = Folder / "making";
        for (const THostileCase& Case : HostileCases()) {
            std::filesystem::remove_all(Work);
            std::filesystem::create_directory(Work);
            const std::filesystem::path File = Work / "tavrilo.db3";
            if (Case.Make) {
                Case.Make(File);
            }
            if (std::filesystem::is_regular_file(File)) {
                std::filesystem::copy_file(File, Folder / Case.Name,
                                           std::filesystem::copy_options::overwrite_existing);
            }
        }
        std::filesystem::remove_all(Work);
    } catch (const std::exception& Error) {
        std::cerr << Error.what() << '\n';
        return 1;
    }
    return 0;
}
