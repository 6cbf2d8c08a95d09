#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace Vorlan {

/// The in-game debug panel: options that any part of the game adds (actions to run, numbers and
/// switches to change), and a window on the log with its filters. An option lives as long as
/// its owner. The panel itself is the template "ui/DebugPanel", made when it opens.
namespace DebugPanel {

struct Option {
    enum class Kind { Action, Number, Switch };

    Kind kind = Kind::Action;
    std::string name;
    Lifetime owner;
    std::function<void()> run;
    std::function<float()> getNumber;
    std::function<void(float)> setNumber;
    float min = 0, max = 1, step = 0.1f;
    std::function<bool()> getSwitch;
    std::function<void(bool)> setSwitch;
};

void AddAction(const Tracked& owner, std::string name, std::function<void()> run);
void AddNumber(const Tracked& owner, std::string name, std::function<float()> get,
               std::function<void(float)> set, float min, float max, float step);
void AddSwitch(const Tracked& owner, std::string name, std::function<bool()> get,
               std::function<void(bool)> set);
/// The options whose owners still exist, in the order they were added.
std::vector<Option> Options();
void RemoveAll();

/// The filters that the log window offers besides everything and errors.
const std::vector<std::string>& LogFilters();

/// A code the panel asks for before it opens, when opening asks for one; empty for none. The game
/// sets it from its settings rather than building it in.
void SetEntryCode(std::string code);
const std::string& EntryCode();

/// Shows the panel, over everything else.
void Open(bool askForEntryCode = false);
void Close();
bool IsOpen();

} // namespace DebugPanel
} // namespace Vorlan
