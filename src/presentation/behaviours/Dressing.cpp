/*
 * Settles what a node shows: the fog and the language text decide once at start, while
 * CommonClickTip decides on enabling and again at each difficulty event.
 */
#include "presentation/behaviours/Dressing.h"

#include "common/MyGameEntry.h"
#include "engine/Random.h"
#include "events/MapEvents.h"
#include "framework/Localize.h"
#include "state/GameDataComponent.h"
#include "state/MapRun.h"
#include "ui/FormTools.h"

namespace orv {

REGISTER_BEHAVIOUR(GroundFogEnvironment);
REGISTER_BEHAVIOUR(AutoFillLanguage_Text);
REGISTER_BEHAVIOUR(CommonClickTip);
REGISTER_BEHAVIOUR(IntLabel);

void GroundFogEnvironment::OnStart() {
    const std::vector<Node*> fogs = GetNode().Children();
    if (!fogs.empty()) ShowOnly(fogs, Random::Range(0, Count(fogs)));
}

void AutoFillLanguage_Text::OnStart() {
    Text& text = GetNode().Require<Text>();
    // The translation overwrites the key, so the lookup can be made only once per node.
    text.SetText(Localize(text.GetText()));
}

void CommonClickTip::OnEnabled() {
    Subscribe<DifficultyLevelChangedEventArgs>(&CommonClickTip::UpdateTip);
    // Changes made while the tip was disabled went unheard, so the state is read afresh here.
    UpdateTip();
}

void CommonClickTip::UpdateTip() { m_goTip->SetActive(MapRun::CurrentMaxDifficultyLevel() >= MaxDifficultyLevel); }

}  // namespace orv
