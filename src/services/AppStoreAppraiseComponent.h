#pragma once

#include <boost/describe/class.hpp>
#include <optional>
#include <string>

#include "engine/Binder.h"
#include "framework/Component.h"

namespace orv {

struct AppStoreAppraiseData {
    bool Appraised{};        ///< The player was sent to the store page.
    int AppraiseTipCount{};  ///< The rating requests shown so far.
};
BOOST_DESCRIBE_STRUCT(AppStoreAppraiseData, (), (Appraised, AppraiseTipCount))

/// The store rating: knows when a request would be due, and opens the game's store page. A due request is only logged.
class AppStoreAppraiseComponent : public Component<AppStoreAppraiseComponent> {
public:
    bool IsDueOnMap() const;
    /// The version record switches this test on.
    bool IsDueOnTask() const;
    void ExcuteAppStroeAppraise();
    // Kept though nothing calls it: the entry for a native rating view, which a desktop has none of.
    /// Where a native rating view reports "Success", "Failed" or "Reject".
    static void OnAppraiseEvent(const std::string& result);

    BIND_MEMBERS(Behaviour, MapNumberAppraise, AppraiseTipCount, TaskMainTipMaxID)

    int MapNumberAppraise = 1;
    /// The most requests for one saved game.
    int AppraiseTipCount = 10;
    int TaskMainTipMaxID = 5;
    /// None until the game data starts initialising.
    std::optional<AppStoreAppraiseData> MyAppraise;

protected:
    void OnStart() override;

private:
    void InitAllData();
    void SaveData();
    bool MayAsk() const;
};

}  // namespace orv
