#include "shell/MyGameEntry.h"
