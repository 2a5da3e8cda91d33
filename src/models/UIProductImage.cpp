// The image upload record has no behaviour of its own; this unit checks that its header
// stands alone.
#include "models/UIProductImage.h"
