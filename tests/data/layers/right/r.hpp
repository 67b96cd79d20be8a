#pragma once
#include "left/l.h"
