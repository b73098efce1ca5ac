#pragma once

// What nearly every form, widget and item needs.

#include "engine/Binder.h"
#include "engine/controls/Button.h"
#include "engine/controls/Image.h"
#include "engine/controls/Text.h"
