#pragma once

#include <QString>

#include <functional>
#include <map>

class MainWindow;

// The states of the main window that the preview shows and the screen tests
// check, by name: each brings a new, not yet shown window into that state.
// The reports are the robot's own texts, made when the state is applied, so
// they are in the language installed then.
std::map<QString, std::function<void(MainWindow &)>> mainWindowStates();
