#pragma once

#include <cstdint>

#include "framework/Component.h"
#include "state/Grids.h"

namespace orv {

/// The saved document "MyStoreHouseData".
struct StoreHouseData {
    std::int64_t Gold{};
    GridSet GridDatas;
};
BOOST_DESCRIBE_STRUCT(StoreHouseData, (), (Gold, GridDatas))

/// The town's store house: grids and a gold deposit that all heroes share.
class StoreHouseComponent : public Component<StoreHouseComponent> {
public:
    /// While it is on, one tap moves a whole grid. Not saved.
    bool BatchMode() const { return m_batchMode; }

    void InitAllData();
    /// False before the load, and when the saved document is unreadable.
    bool IsLoaded() const { return m_isLoaded; }
    void SaveGameData();
    const StoreHouseData& MyStoreHouseData() const { return m_data; }

    std::int64_t Gold() const { return m_data.Gold; }
    std::int64_t GetResID(int gridID) const { return Grids::Read(m_data.GridDatas, gridID).ResID; }
    int GetGridResCount(int gridID) const { return Grids::Read(m_data.GridDatas, gridID).Count; }
    // Kept though nothing calls it: the whole record of a grid, beside its id and count.
    const StoreHouseGridData* GetGridData(int gridID) const;
    /// True for a missing grid too.
    bool GridLockStatus(int gridID) const { return Grids::Read(m_data.GridDatas, gridID).IsLock; }
    bool HasEmptyGrid() const { return Grids::CountFree(m_data.GridDatas) > 0; }

    void TakeInRes(std::int64_t resID, int count);
    /// Takes all of `count` from that grid, or nothing.
    bool TakeOutRes(int gridNumber, int count);

protected:
    void OnStart() override;

private:
    friend class StoreHouseWriter;

    StoreHouseData m_data;
    bool m_isLoaded{};
    bool m_batchMode{};
};

}  // namespace orv
