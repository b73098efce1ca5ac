/*
 * Keeps the switch in a data node and, while it is on, empties a currency by requesting to consume
 * exactly what the current hero holds; while it is off, both requests are dropped.
 */
#include "state/GameMaster.h"

#include "common/Constant.h"
#include "events/BagEvents.h"
#include "events/SideJobEvents.h"
#include "framework/DataNodeComponent.h"
#include "state/Rules.h"

namespace orv {

void GameMaster::SetSwitch(bool on) { MyGameEntry::DataNode->SetData(Constant::DataNodeKey::GameMaster, on); }

bool GameMaster::IsOn() {
    return MyGameEntry::DataNode->GetData<bool>(Constant::DataNodeKey::GameMaster).value_or(false);
}

void GameMaster::EmptyPurse() {
    if (IsOn()) Fire<RequestConsumeCurrencyEventArgs>(State().CurrentHeroGold());
}

void GameMaster::EmptyGoodEvil() {
    if (IsOn()) Fire<RequestHeroConsumeGoodEvilEventArgs>(State().GoodEvil());
}

}  // namespace orv
