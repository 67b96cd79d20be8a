#pragma once
#include "ui/pages/one/One.h"
