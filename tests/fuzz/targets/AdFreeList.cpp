// The list of the players who get advert rewards without the advert.
#include "framework/Json.h"
#include "fuzz/FuzzTarget.h"
#include "shell/GameManagerComponent.h"

FUZZ_ENTRY(AdFreeList) { orv::TryFromJson<orv::IgnoreAdsData>(bytes); }
