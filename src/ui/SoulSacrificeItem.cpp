/*
 * Draws one perk line and queues souls towards its next level. A press can reach QueueSoul in two
 * ways: the click queues one soul, and the routine started on pointer down queues more once the
 * hold delay has passed. The queue is only a count kept here; after each soul the form refreshes
 * its totals and the line redraws itself. SetData picks the perk and has to come first, since the
 * perk starts as Null.
 */
#include "ui/SoulSacrificeItem.h"

#include "common/MyGameEntry.h"
#include "common/SoundExtension.h"
#include "common/Tools.h"
#include "data/SoulSacrificeComponent.h"
#include "framework/Localize.h"
#include "state/Access.h"
#include "state/Souls.h"

namespace orv {
namespace {

constexpr float HoldDelay = 0.5f, RepeatInterval = 0.05f;

}  // namespace

REGISTER_BEHAVIOUR(SoulSacrificeItem);

void SoulSacrificeItem::OnCreated() {
    m_uel->DOnPointerDown = [this](const PointerEvent&) { StartRoutine(m_corRepeat, Excute()); };
    m_uel->DOnPointerUp = [this](const PointerEvent&) { m_corRepeat.Stop(); };
    m_uel->DOnPointerClick = [this](const PointerEvent&) { QueueSoul(); };
}

void SoulSacrificeItem::SetData(SoulSacrificeType sacrifice) {
    m_sacrifice = sacrifice;
    m_cachedCount = 0;
    m_imgIcon->SetSprite(Sprite::Load(Format("Perk/Perk_{0}", sacrifice)));
    UpdateUIData();
}

void SoulSacrificeItem::UpdateUIData() {
    const SoulSacrificeComponent& perks = *MyGameEntry::MySoulSacrifice;
    const int level = Souls::GetSoulSacrificeLevel(m_sacrifice);
    const bool isTop = level >= perks.GetSoulSacrificeMaxLevel(m_sacrifice);

    const std::string title = Localize(EnumName(m_sacrifice)) + Format("Lv.{0}：", level);
    std::string line =
        level > 0 ? "<color=#00FFFF>" + title + "</color>" + perks.GetSoulSacrificeDescription(m_sacrifice, level)
                  : title + Localize("Disable");
    if (!isTop) {
        line += "\n" + Localize("NextLevel") + ":" + perks.GetSoulSacrificeDescription(m_sacrifice, level + 1);
        // The queued souls are counted in: with 4 given, 3 queued and 10 needed, the line shows
        // 7/10.
        line += Format("(<i>{0}/{1}</i>)", Souls::GetSoulSacrificeCount(m_sacrifice) + m_cachedCount,
                       perks.GetSoulSacrificeNeedCount(m_sacrifice, level + 1));
    }
    m_txtName->SetText(line);
    m_txtSacrifice->SetText(Localize(isTop ? "MaxLevel" : "Sacrifice"));
    m_txtSacrifice->SetColor(isTop ? Colors::White : Colors::Red);
    m_goSacrificeButton->SetActive(!isTop);
}

bool SoulSacrificeItem::QueueSoul() {
    const SoulSacrificeComponent& perks = *MyGameEntry::MySoulSacrifice;
    SoulSacrificeLines* form = GetNode().GetInParents<SoulSacrificeLines>();
    if (!form) Fail("The perk line '{0}' is in no form.", GetNode().Path());

    // At the top level the clamp keeps the lookup on a level that exists: with a maximum of 5,
    // level 5 asks for 5 and not for 6.
    const int targetLevel =
        Clamp(Souls::GetSoulSacrificeLevel(m_sacrifice) + 1, 1, perks.GetSoulSacrificeMaxLevel(m_sacrifice));
    const int missing =
        perks.GetSoulSacrificeNeedCount(m_sacrifice, targetLevel) - Souls::GetSoulSacrificeCount(m_sacrifice);
    // The surplus is shared, so it is held against the queues of all lines, while the second limit
    // is this perk's own. With 10 needed and 4 given, the seventh soul is refused.
    if (form->TotalCachedCount() >= Souls::GetSurplusSoulCount() || m_cachedCount >= missing) return false;

    ++m_cachedCount;
    form->UpdateSoulSurplus();
    form->UpdateButtonStatus();
    UpdateUIData();
    SoundExtension::PlayUISound(UISoundID::Select);
    return true;
}

Routine SoulSacrificeItem::Excute() {
    // The delay keeps a short tap from repeating. The first refusal ends the routine, so a new
    // press is needed to go on.
    co_await WaitSeconds(HoldDelay);
    while (QueueSoul()) co_await WaitSeconds(RepeatInterval);
}

}  // namespace orv
