#pragma once

#include "model/OwnedArray.h"
#include "model/Zone.h"

using ZoneArray = OwnedArray<Zone>;
