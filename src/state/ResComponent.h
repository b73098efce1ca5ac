#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/Component.h"
#include "state/ResData.h"

namespace orv {

/// What the rows of all the item tables have in common.
struct ItemInfo {
    ResType Res{};
    int DataRowID{};
    std::string NameLanguageKey;
    /// The name of its sprite.
    std::string IconName;
    std::int64_t SellPrice{};
};

/// The registry of everything the player owns. Equipment has one record for each piece; a stackable has one for each
/// table row, which is never removed. A record keeps its address until it is removed. Lookups answer null or 0 for
/// none.
class ResComponent : public Component<ResComponent> {
public:
    void InitAllData();
    /// False before the load, and when the saved document is unreadable.
    bool IsLoaded() const { return m_isLoaded; }
    void SaveGameData();
    const AllResData& MyResData() const { return m_data; }
    /// Saved beside the registry, and only when it holds anything.
    const WithheldResData& Withheld() const { return m_withheld; }

    /// Hands out the next id. Partners take theirs here too.
    std::int64_t GetResSerialID() { return m_data.ResSerialID++; }
    const ResEquipmentData& CreateEquipment(int equipmentDataRowID, int qualityLevel, int strengthenLevel,
                                            int propertiesLevel, int inlaySlot);
    /// Replaces the piece's random attributes by `count` new ones.
    static void RollAttributes(ResEquipmentData& piece, int count);
    /// These three answer the id of the row's record, made when there is none. They count no units.
    std::int64_t AddPotionCountByDataRowID(int dataRowID);
    std::int64_t AddGem(GemType gem, int dataRowID);
    std::int64_t AddGeneralRes(int dataRowID);

    ResType GetResType(std::int64_t resID) const;
    /// The table row of a record of any kind.
    int GetDataRowID(std::int64_t resID) const;
    const ResEquipmentData* GetEquipmentData(std::int64_t resID) const;
    const PotionData* GetPotionData(std::int64_t resID) const;
    const GemData* GetGemData(std::int64_t resID) const;
    const GeneralResData* GetGeneralResData(std::int64_t resID) const;
    const PotionData* GetPotionDataByDataRowID(int dataRowID) const;
    const GemData* GetGemDataByDataRowID(int dataRowID) const;
    const GeneralResData* GetGeneralResDataByDataRowID(int dataRowID) const;
    std::int64_t GetGeneralResID(int dataRowID) const;
    std::int64_t GetGemResID(int dataRowID) const;
    // Kept though nothing calls it: asks by table row, beside the potion lookup.
    bool HasPotion(int dataRowID) const { return GetPotionDataByDataRowID(dataRowID) != nullptr; }

    /// Of an owned resource, and of a kind of item that need not be owned.
    std::optional<ItemInfo> GetItemInfo(std::int64_t resID) const;
    static std::optional<ItemInfo> GetItemInfo(ResType res, int dataRowID);
    // Kept though nothing calls them: an item's sprite by id or by row; nothing asks for it alone yet.
    /// The name of the sprite; empty when there is no such item.
    std::string GetResSpriteIcon(std::int64_t resID) const;
    static std::string GetResSpriteIcon(ResType res, int dataRowID);

    // Two id lists kept for the start-up script. Each call answers whether it changed its list.
    bool AddTemporaryEquipmentResID(std::int64_t resID);
    // Kept though nothing calls some (both removes, the cached add, the clear): the rest of what the lists offer.
    bool RemoveTemporaryEquipmentResID(std::int64_t resID);
    bool AddCachedEquipmentResID(std::int64_t resID);
    bool RemoveCachedEquipmentResID(std::int64_t resID);
    void ClearCachedEquipmentSet() { m_data.CachedEquipmentDataSet.clear(); }

protected:
    void OnStart() override;

private:
    friend class ResWriter;

    void ClearTemporaryEquipmentData();

    AllResData m_data;
    WithheldResData m_withheld;
    bool m_isLoaded{};
};

/// Ratings keep three decimals and the other attributes none, both by truncation.
float RoundAttribute(ObjectAttributeType attribute, float value);

}  // namespace orv
