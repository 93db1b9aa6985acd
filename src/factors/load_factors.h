// Load factors of the pair (ISO 6336-1) that the calculation run computes: Kv by method B or C,
// KHbeta by method C, KFbeta from KHbeta, KHalfa and KFalfa.
#pragma once

#include "factors/dynamic_factor.h"
#include "factors/face_load_factor.h"
#include "factors/method_c.h"
#include "factors/transverse_factors.h"
