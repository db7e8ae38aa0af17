// The main window may use every layer below it.
#include "core/Text.h"
#include "pictures/PictureEditor.h"
#include "script/ScriptEditor.h"
