#pragma once

#include "model/DBedarf.h"
#include "model/OwnedArray.h"

// The results of each variant index (0 the existing building).
using DBedarfArray = OwnedArray<DBedarf>;
