// The list of the game masters' ids.
#include "framework/Json.h"
#include "fuzz/FuzzTarget.h"
#include "shell/GameManagerComponent.h"

FUZZ_ENTRY(GameMasterList) { orv::TryFromJson<orv::GMListData>(bytes); }
