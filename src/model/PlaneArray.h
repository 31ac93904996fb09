#pragma once

#include "model/OwnedArray.h"
#include "model/Plane.h"

using PlaneArray = OwnedArray<Plane>;
