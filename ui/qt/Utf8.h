#pragma once

#include <QString>
#include <string_view>

/// Text, UTF-8, as a QString.
inline QString FromUtf8(std::string_view Text) {
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}
