#pragma once

#include <stdexcept>

/// The one exception type of the database layer. It carries nothing but its message.
class ESqliteException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
