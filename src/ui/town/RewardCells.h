// The cells that show one reward each. The widget "RewardCell" lays out both kinds.
#pragma once

#include <cstdint>
#include <string_view>

#include "data/Enums.h"
#include "engine/Controls.h"
#include "presentation/ItemView.h"

namespace orv {

/// What the two cells share: a coin or an icon, a caption, and a tap that opens the item's popup.
class RewardCellBase : public Behaviour {
public:
    BIND_MEMBERS(Behaviour, m_imgIcon, m_imgQuality, m_goGold, m_txtCount, m_btnSelect, m_iconSize)

protected:
    void OnCreated() override;
    void ShowGoldUIData(std::string_view amount);
    void ShowEquipmentUIData(const ItemView& item, int strengthenLevel, int propertiesLevel);
    /// A gem, potion or general resource. Any other kind leaves the cell empty.
    void ShowStackUIData(RewardType res, int dataRowID, std::int64_t count);
    /// Answers whether there was a popup to open.
    virtual bool OpenPopup() = 0;

    /// Empty for gold.
    ItemView m_item;

private:
    void Show(const ItemView& item, std::string_view caption);
    void OnClickedSelectButton();

    Image *m_imgIcon{}, *m_imgQuality{};
    Text* m_txtCount{};
    Node* m_goGold{};
    Button* m_btnSelect{};
    float m_iconSize = 42;
};

/// A reward that the player has been given. It pops in.
class RewardResItem : public RewardCellBase {
public:
    BIND_MEMBERS(RewardCellBase, m_tfParent, m_ac, m_animationTime)

    /// `dataID` is the resource id of a piece of equipment, else a row id.
    void SetResData(RewardType res, std::int64_t dataID, std::int64_t resCount);
    void StartOrStopAnimation(bool value);

private:
    bool OpenPopup() override;

    std::int64_t DataID{};
    Node* m_tfParent{};
    Curve m_ac;
    float m_animationTime = 0.2f;
    RoutineHandle m_corAnimation;
};

/// A reward that is only promised: a table row, not something owned.
class RewardResPreviewItem : public RewardCellBase {
public:
    /// The levels go to the preview popup; the cell itself shows any equipment as plain.
    void SetResData(RewardType res, int dataRowID, std::int64_t resCount, int qualityLevel = 0, int strengthenLevel = 0,
                    int propertiesLevel = 0);

private:
    bool OpenPopup() override;

    int m_qualityLevel{}, m_strengthenLevel{}, m_propertiesLevel{};
};

}  // namespace orv
