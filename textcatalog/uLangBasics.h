#pragma once

// The text catalog's basics: the catalog interfaces and global routines, and the translated
// window built on them.
#include "textcatalog/BabelFish.h"
#include "textcatalog/VexaForm.h"
