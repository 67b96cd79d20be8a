#include "ui/pages/one/One.h"
#include "ui/pages/two/Two.h"
