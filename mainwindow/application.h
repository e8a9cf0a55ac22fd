// The program's start and end: the settings read (or created), the
// hand-over to a copy already running, the main window with its engine,
// the message loop.
#pragma once

#include "mainwindow/app_state.h"

namespace mainwindow {

// The message shown, with the stop icon, when the engine library cannot be
// loaded.
std::string EngineLoadFailureText(const platform::EngineLibrary& engine);

// Reads the settings into `state` (creating the file on a first start) and
// sets up the run state. Returns false, after telling the user, only when
// nothing else can go on.
void LoadSettingsAtStart(AppState& state);

// Runs the program with `state` until its main window closes; returns the
// exit code: 0 normally, 1 when the engine could not be loaded or a file
// the program needs is missing.
int RunZodiax(AppState& state);

// The F1 to F12 accelerators of the main window.
void RegisterMainAccelerators();
// The pictures, the toolbar data and the accelerators the main window
// uses. The commands and hooks it calls on are in the application's
// command table (see ProgramCommandTable in mainwindow/command_table.h).
void RegisterProgramParts();

}  // namespace mainwindow
