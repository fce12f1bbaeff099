#include "game/services/MAds.h"
