// The program's start and end: the settings read (or created), the
// hand-over to a copy already running, the main window with its engine,
// the message loop.
#pragma once

#include <string>

#include "mainwindow/app_state.h"
#include "platform/single_instance.h"

namespace mainwindow {

// The message shown, with the stop icon, when the engine library cannot be
// loaded.
std::string EngineLoadFailureText(const platform::EngineLibrary& engine);

// Loads the home location the settings name into `state` (its city, zone
// and country), before the main window is made. False when the home city
// is the user's own and its file is missing, unreadable or damaged: the
// user has been told, and the program ends with exit code 1.
bool LoadHomeLocationAtStart(AppState& state);

// Reads the settings into `state` (creating the file on a first start) and
// sets up the run state. Returns false, after telling the user, only when
// nothing else can go on.
void LoadSettingsAtStart(AppState& state);

// The message shown, with the stop icon and on the terminal, when a start
// for the files in `wanted` finds a copy running with its files in
// `running`; that start then ends with exit code 1.
std::string RunningElsewhereText(const std::string& running, const std::string& wanted);

// The message shown, with the stop icon and on the terminal, when a start
// finds a copy running but cannot load the hand-over module (`problem`
// says why) to ask it to show its window; that start then ends with exit
// code 1.
std::string CannotAskRunningCopyText(const std::string& problem);

// Start-up before anything is read: takes the single-instance lock, or
// hands over to the copy that holds it, for a start that keeps its files
// in `filesDirectory` (empty: any running copy takes over). kGoOn when this
// start goes on (it is the running copy, or no private directory could
// guard it; the user is told so on the terminal); else the exit code this
// start ends with: 0 when a running copy took over, 1 when it keeps its
// files in another directory or cannot be asked (after the messages
// above).
inline constexpr int kGoOn = -1;
int BecomeTheRunningCopy(platform::SingleInstance& instance, const std::string& filesDirectory);

// Runs the program with `state` until its main window closes; returns the
// exit code: 0 normally or after handing over to a running copy, 1 when the
// engine could not be loaded or a file the program needs is missing or
// damaged. The first form takes the lock itself (in the directory
// `state.InstanceDirectory`); the second is given the instance
// BecomeTheRunningCopy kept going.
int RunZodiax(AppState& state);
int RunZodiax(AppState& state, platform::SingleInstance& instance);

// The F1 to F12 accelerators of the main window.
void RegisterMainAccelerators();
// The string table, the pictures, the toolbar data, the help pages, the
// sounds and the accelerators the main window uses. The commands and hooks it calls on are in the application's
// command table (see ProgramCommandTable in mainwindow/command_table.h).
void RegisterProgramParts();

}  // namespace mainwindow
