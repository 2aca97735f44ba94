#pragma once

#include "form/Form.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A main window's view that records what the behaviour both windows share asks of it: each
/// name shown, each message box and each address opened, in order. Its category list has
/// Category selected, and its desktop fails to open an address while OpenFails is set.
class TRecordingView : public TFormView {
public:
    int Category = 0;
    bool OpenFails = false;

    std::vector<std::string> Names;
    std::vector<std::string> Messages;
    std::vector<std::string> Addresses;

    int SelectedCategory() const override { return Category; }
    void ShowName(std::string_view Name) override { Names.emplace_back(Name); }
    void ShowMessageBox(std::string_view Text) override { Messages.emplace_back(Text); }
    void OpenAddress(std::string_view Address) override {
        Addresses.emplace_back(Address);
        if (OpenFails) {
            throw std::runtime_error("no web browser");
        }
    }
};
