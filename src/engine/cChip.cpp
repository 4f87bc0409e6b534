#include "engine/cChip.h"

// cChip is a plain record; this unit keeps the one-class-per-pair layout.
