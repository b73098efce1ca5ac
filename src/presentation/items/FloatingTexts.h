// The words that rise over a fighter.
#pragma once

#include <string_view>

#include "engine/Controls.h"
#include "engine/Object.h"
#include "presentation/ItemBase.h"

namespace orv {

class BattleObjectBaseEntity;

/// Grows, then fades, rising all the while; the item's root stays where it was put. Each newer text of the same
/// fighter makes it rise faster.
class FloatingTextItem : public ItemBase {
public:
    BIND_MEMBERS(ItemBase, m_tfText, m_txt, m_delayTime, m_fadeTime, m_acScale, m_colorGeneral, m_moveSpeed,
                 m_moveSpeedPowerOffset)

protected:
    void Float(BattleObjectBaseEntity* fighter, Color color, UnspawnCallBack onUnspawnCallBack);
    void MakeRoomFor(const ItemBase* newer, const BattleObjectBaseEntity* fighter);
    /// Moves the text, not the item, to where it begins to rise.
    void StartAt(Vec2 position) { m_tfText->SetPosition(position); }

    Text* m_txt{};
    Color m_colorGeneral;

private:
    void OnFrame() override;

    Node* m_tfText{};
    /// The lengths of the two phases.
    float m_delayTime = 0.2f, m_fadeTime = 0.6f;
    Curve m_acScale;
    float m_moveSpeed = 3, m_moveSpeedPowerOffset = 0.5f;

    /// Only ever compared; empty once the fighter is put away, so a fighter that takes its place is another.
    Handle<const BattleObjectBaseEntity> m_cachedVictim;
    double m_excuteDelayTime = 0, m_excuteFadeTime = 0;
    float m_moveSpeedPower = 1;
    /// It rose into the top bar, and is seen no more.
    bool m_pastRoad = false;
};

/// The outcome of a blow. Damage and miss texts push each other.
class BlowTextItem : public FloatingTextItem {
protected:
    void OnSpawn() override;
    void Show(BattleObjectBaseEntity* victim, Color color, UnspawnCallBack onUnspawnCallBack);
};

class DamageTextItem : public BlowTextItem {
public:
    void SetData(BattleObjectBaseEntity* victim, int damageValue, bool isCritical,
                 UnspawnCallBack onUnspawnCallBack = {});

    BIND_MEMBERS(BlowTextItem, m_colorCritical, m_generalSize, m_cirticalSize)

private:
    Color m_colorCritical;
    float m_generalSize = 100, m_cirticalSize = 160;
};

class MissTextItem : public BlowTextItem {
public:
    void SetData(BattleObjectBaseEntity* victim, UnspawnCallBack onUnspawnCallBack = {});
};

/// The name of a status effect, skill or perk. It pushes only its own kind.
class BuffStatusItem : public FloatingTextItem {
public:
    void SetData(BattleObjectBaseEntity* owner, std::string_view skillName, UnspawnCallBack onUnspawnCallBack = {});

protected:
    void OnSpawn() override;
};

}  // namespace orv
