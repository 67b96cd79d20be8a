#pragma once
#include "ui/kit/Kit.h"
