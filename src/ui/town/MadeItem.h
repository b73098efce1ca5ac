#pragma once

#include <vector>

#include "data/ShopRows.h"
#include "engine/Controls.h"
#include "presentation/ItemBase.h"
#include "presentation/ItemView.h"

namespace orv {

/// The product or one material of a recipe. A tap previews it.
class MadeResInfo : public Behaviour {
public:
    BIND_MEMBERS(Behaviour, m_btnSelect, m_imgIcon, m_txtName, m_txtLevel, m_txtCount, m_iconSize)

    /// The count shows as a product's, until UpdateResStatus shows it as a material's.
    void SetData(const MadeNeedResInfo& info);
    /// Shows how much of the material the bag holds, and answers whether that is enough.
    bool UpdateResStatus();

private:
    void OnCreated() override;

    Button* m_btnSelect{};
    Image* m_imgIcon{};
    Text *m_txtName{}, *m_txtLevel{}, *m_txtCount{};
    float m_iconSize = 42;
    MadeNeedResInfo m_info;
    ItemView m_item;
};

/// One recipe of the workshop tab. It follows the bag and the gold while it is shown.
class MadeItem : public ItemBase {
public:
    BIND_MEMBERS(ItemBase, m_madeResOutPutItem, m_allNeedMadeResInfoSet, m_allAddSymbol, m_txtPrice, m_btnMade)

    void SetData(const DRMadeConfig& recipe);

private:
    void OnCreated() override;
    void OnSpawn() override;
    void OnEnabled() override;
    void UpdateResStatus();
    void UpdateMadePriceStatus();
    void OnClickedMadeButton() const;

    MadeResInfo* m_madeResOutPutItem{};
    std::vector<MadeResInfo*> m_allNeedMadeResInfoSet;
    std::vector<Node*> m_allAddSymbol;
    Text* m_txtPrice{};
    Button* m_btnMade{};
    const DRMadeConfig* m_recipe{};
};

}  // namespace orv
