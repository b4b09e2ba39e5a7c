#include "game/gamemanager.h"
