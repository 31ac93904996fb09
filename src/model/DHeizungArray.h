#pragma once

#include "model/DHeizung.h"
#include "model/OwnedArray.h"

// The heating of each variant index (0 the existing building).
using DHeizungArray = OwnedArray<DHeizung>;
