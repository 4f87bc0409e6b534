#pragma once

namespace fw {

class Guide;
class Prompts;
class SettingsFiles;
struct TableSettings;

// What the settings editors all work with, owned by the composition root for the run.
struct EditorServices {
    TableSettings& settings;
    SettingsFiles& files;  // the main settings file and the current rules, options and play-set files
    Prompts& prompts;      // the file dialog's and the checks' messages
    Guide& guide;          // the character that explains each editor; while busy, buttons ignore clicks
};

}  // namespace fw
