#pragma once
#include "Near.h"
