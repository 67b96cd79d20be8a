#pragma once
#include "ui/pages/Page.h"
