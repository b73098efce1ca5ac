#include "battle/BattleRules.h"

#include "engine/Time.h"
#include "framework/SoundComponent.h"

namespace orv::Battle {

bool TakeTurn(double& lastTime, float interval) {
    if (!Time::HasPassed(lastTime, interval)) return false;
    lastTime = Time::Now();
    return true;
}

void PlaySound(std::string_view assetName, float volume, float startTime) {
    MyGameEntry::Sound->PlaySound(std::string(assetName), "Sound",
                                  {.Priority = 100, .VolumeInSoundGroup = volume, .Time = startTime});
}

std::string DamageText(int damageValue, bool isCritical) {
    return Format(isCritical ? "<color=#FF8000>{0}</color>" : "<color=#FFFFFF>{0}</color>", damageValue);
}

}  // namespace orv::Battle
