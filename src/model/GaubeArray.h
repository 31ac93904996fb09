#pragma once

#include "model/Gaube.h"
#include "model/OwnedArray.h"

using GaubeArray = OwnedArray<Gaube>;
