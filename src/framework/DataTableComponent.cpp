/*
 * Queues table loads and carries them out in UpdateModule, where Finish parses and adds each table
 * and fires the outcome.
 */
#include "framework/DataTableComponent.h"

#include <algorithm>
#include <utility>

#include "engine/Assets.h"
#include "engine/Error.h"
#include "engine/Log.h"

namespace orv {

void DataTableComponent::Load(std::unique_ptr<DataTableBase> table, std::string assetName, UserData userData) {
    m_pending.push_back({std::move(table), std::move(assetName), std::move(userData)});
}

void DataTableComponent::Add(std::unique_ptr<DataTableBase> table) {
    if (GetDataTable(table->Name())) Fail("Already exist data table '{0}'.", table->Name());
    m_tables.push_back(std::move(table));
}

const DataTableBase* DataTableComponent::GetDataTable(std::string_view name) const {
    const auto found = std::ranges::find(m_tables, name, &DataTableBase::Name);
    return found == m_tables.end() ? nullptr : found->get();
}

void DataTableComponent::UpdateModule(float, float) {
    // The queue is swapped out first, so a Load made while this loop runs waits for the next
    // update and cannot disturb the iteration.
    for (PendingLoad& load : std::exchange(m_pending, {})) Finish(std::move(load));
}

void DataTableComponent::Finish(PendingLoad load) {
    try {
        load.table->Parse(Assets::Read(load.assetName));
        // The name is checked only here, so of two pending tables with one name the later fails.
        Add(std::move(load.table));
    } catch (const std::runtime_error& error) {
        Log::Warning("Can not parse data table string with exception '{0}'.", error.what());
        Fire(LoadDataTableFailureEventArgs::Create(load.userData, load.assetName, error.what()));
        return;
    }
    // Outside the try block, so an exception from here is not reported as a failed load.
    Fire(LoadDataTableSuccessEventArgs::Create(load.userData, load.assetName));
}

}  // namespace orv
