// The save-file root is plain data; compiling its header on its own keeps it
// self-contained.
#include "core/SaveFile.h"
