// One feature may not include another: they talk through the main window.
#include "core/Text.h"
#include "pictures/PictureEditor.h"
