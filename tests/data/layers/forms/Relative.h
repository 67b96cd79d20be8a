#pragma once
#include "../ui/app/App.h"
#include "./Near.h"
