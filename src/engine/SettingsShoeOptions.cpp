#include "engine/SettingsShoeOptions.h"

// The options are read inline; this unit keeps the one-class-per-pair layout.
