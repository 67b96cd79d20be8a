#pragma once
#include "ui/pages/Page.h"
#include "ui/kit/Runner.h"
