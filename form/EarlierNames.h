#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// How many earlier names the name's menu lists at most.
inline constexpr std::size_t EarlierNamesLimit = 10;

/// The names the name label has shown in this run: the name shown now, and the names shown
/// before it, newest first, each once, at most EarlierNamesLimit of them and never the one shown
/// now. An empty name (a name whose value is missing) is shown but never listed. Nothing of it
/// is stored: it starts empty with the window and goes with it.
class TEarlierNames {
public:
    /// Name is shown now: the name shown until now goes to the top of the earlier names, Name
    /// leaves them, and the oldest beyond EarlierNamesLimit are dropped.
    void Show(std::string_view Name);

    /// The name shown now; empty before the first.
    const std::string& Shown() const { return Current; }

    /// The earlier names, newest first.
    const std::vector<std::string>& Earlier() const { return Names; }

private:
    std::string Current;
    std::vector<std::string> Names;
};

/// Name as the text of a menu entry, which shows it as it is: each "&" doubled, for a single
/// one would mark the next letter as the entry's access key, and each tab a space, for a tab
/// would start the text of a shortcut.
std::string MenuEntryText(std::string_view Name);
