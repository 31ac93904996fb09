#pragma once

#include "model/Dach.h"
#include "model/OwnedArray.h"

// The building's roofs of the 2D input, owned and stored as objects.
using DachArray = OwnedArray<CDach>;
