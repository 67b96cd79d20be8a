#pragma once
#include "ui/app/App.h"
