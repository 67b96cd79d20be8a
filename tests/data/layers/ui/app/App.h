#pragma once
#include "ui/pages/three/Three.h"
