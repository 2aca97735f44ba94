#pragma once

/// COM, entered on the thread for the object's life (the accessibility services need it).
class TComApartment {
public:
    /// Loads ole32.dll; throws std::system_error when that cannot be had.
    TComApartment();
    ~TComApartment();
    TComApartment(const TComApartment&) = delete;
    TComApartment& operator=(const TComApartment&) = delete;

private:
    bool Entered;
};
