#pragma once
#include <vector>
#include "ui/kit/draw/Draw.h"
#include "side/s.h"
