#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/DataTable.h"
#include "framework/Service.h"

namespace orv {

struct LoadDataTableSuccessEventArgs : Event<LoadDataTableSuccessEventArgs> {
    std::string DataTableAssetName;
};

struct LoadDataTableFailureEventArgs : Event<LoadDataTableFailureEventArgs> {
    std::string DataTableAssetName;
    std::string ErrorMessage;
};

/// Loads data tables and keeps them, unchanged, for as long as it lives.
class DataTableComponent : public Service<DataTableComponent> {
public:
    /// Fills an empty table from a text asset and adds it. That happens after the call, in the component's next frame,
    /// and ends in one of the two records above, carrying `userData`. A table that fails is dropped whole.
    void Load(std::unique_ptr<DataTableBase> table, std::string assetName, UserData userData = {});
    /// Adds a filled table at once. Throws when its name is taken.
    void Add(std::unique_ptr<DataTableBase> table);

    /// Null when there is none.
    const DataTableBase* GetDataTable(std::string_view name) const;
    /// The first table with such rows, or null.
    template <class Row>
    const DataTable<Row>* GetDataTable() const {
        for (const auto& table : m_tables) {
            if (const auto* found = dynamic_cast<const DataTable<Row>*>(table.get())) return found;
        }
        return nullptr;
    }
    /// Null when there is no such table or row.
    template <class Row>
    const Row* GetDataRow(int id) const {
        const DataTable<Row>* table = GetDataTable<Row>();
        return table ? table->GetDataRow(id) : nullptr;
    }

private:
    struct PendingLoad {
        std::unique_ptr<DataTableBase> table;
        std::string assetName;
        UserData userData;
    };

    void UpdateModule(float elapseSeconds, float realElapseSeconds) override;
    void Finish(PendingLoad load);

    std::vector<std::unique_ptr<DataTableBase>> m_tables;
    std::vector<PendingLoad> m_pending;
};

}  // namespace orv
