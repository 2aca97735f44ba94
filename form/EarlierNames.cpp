#include "form/EarlierNames.h"

#include <algorithm>

void TEarlierNames::Show(std::string_view Name) {
    if (!Current.empty()) {
        Names.insert(Names.begin(), Current);
    }
    Current = Name;
    // The name shown now is not an earlier one; it stood there once at most.
    std::erase(Names, Current);
    if (Names.size() > EarlierNamesLimit) {
        Names.resize(EarlierNamesLimit);
    }
}

std::string MenuEntryText(std::string_view Name) {
    std::string Text;
    Text.reserve(Name.size() + static_cast<std::size_t>(std::ranges::count(Name, '&')));
    for (const char Character : Name) {
        if (Character == '&') {
            Text += "&&";
        } else {
            Text += Character == '\t' ? ' ' : Character;
        }
    }
    return Text;
}
