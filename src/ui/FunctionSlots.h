// The two faces of a quick slot: its button in the hero info window, and its row in the slot picker.
#pragma once

#include <functional>

#include "presentation/CooldownMask.h"
#include "state/HeroData.h"
#include "ui/FormTools.h"

namespace orv {

/// Uses the slot's skill, potion or consumable, and shows its count and cool-down.
class FunctionSlotButtonItem : public Behaviour {
public:
    void SetData(int gridNumber);

    BIND_MEMBERS(Behaviour, m_btnFunction, m_imgIcon, m_txtCount, m_cooldown, m_iconSize, m_colorIconDisable)

private:
    void OnCreated() override;
    void OnFrame() override;
    void Fill();
    void UpdateStatus(bool checkSkill);

    Button* m_btnFunction{};
    Image* m_imgIcon{};
    Text* m_txtCount{};
    CooldownMask* m_cooldown{};
    float m_iconSize = 50;
    Color m_colorIconDisable = Colors::Grey;

    int m_gridNumber = 0;
    HeroFunctionSlotData m_functionSlotData;
    int m_count = 0;
    RefreshTimer m_updateSkillStatusTime{0.1f};
};

/// Shows what a slot holds, with buttons to fill and to clear it. See the widget FunctionSlotChoice.
class FunctionSlotItem : public Behaviour {
public:
    std::function<void(int gridNumber)> DOnClickedAdd, DOnClickedClear;

    void SetData(int gridNumber);

    BIND_MEMBERS(Behaviour, m_btnAdd, m_btnClear, m_imgAddIcon, m_imgIcon, m_txtNumber, m_iconSize)

private:
    void OnCreated() override;

    Button *m_btnAdd{}, *m_btnClear{};
    Image *m_imgAddIcon{}, *m_imgIcon{};
    Text* m_txtNumber{};
    float m_iconSize = 42;
    int m_gridNumber = 0;
};

}  // namespace orv
