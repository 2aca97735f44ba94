#pragma once

#include "db/SqliteException.h"

#include <string>

/// The message of the ESqliteException that Run throws, or "(nothing thrown)".
inline std::string ErrorOf(const auto& Run) {
    try {
        Run();
    } catch (const ESqliteException& Error) {
        return Error.what();
    }
    return "(nothing thrown)";
}
