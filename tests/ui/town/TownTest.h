#pragma once

#include "common/Tools.h"
#include "common/UIExtension.h"
#include "data/FormData.h"
#include "driver/StartGame.h"
#include "engine/Controls.h"
#include "events/BagEvents.h"
#include "framework/EventBus.h"
#include "framework/Localize.h"
#include "state/Access.h"
#include "state/Bag.h"
#include "state/Writable.h"
#include "support/GameTest.h"

namespace orv {

/// A new soldier in the stronghold. It is an editor's run, so adverts pay out at once.
class TownTest : public GameTest {
protected:
    /// Longer than the gold form lives.
    static constexpr float GoldFormSeconds = 2;

    void SetUp() override {
        m_options.Launch.Editor = true;
        StartGame(Game());
        Game().Wait(GoldFormSeconds);
    }

    static std::int64_t Gold() { return State().CurrentHeroGold(); }
    static int Owned(int dataRowID) { return Bag::GetBagResCountByDataRowID(dataRowID); }

    static void SetGold(std::int64_t gold) {
        const std::int64_t before = std::exchange(Write().CurrentHeroGold(), gold);
        Fire<HeroGoldCountChangedEventArgs>(before, gold);
    }

    static std::int64_t GivePiece(int dataRowID = 100000001, int qualityLevel = 0) {
        return Bag::AddEquipmentToBag(dataRowID, qualityLevel, 0, 0, 0);
    }

    static void FillBag() {
        while (Bag::HasBagEmptyGrid()) GivePiece();
    }

    void Open(UIFormId form, UserData data = {}) {
        UIExtension::OpenUIForm(form, std::move(data));
        Game().Until(ToText(form));
        Game().Step();
    }

    /// Taps the button, and waits for the form that it opens.
    void TapTo(std::string_view button, std::string_view form) {
        Game().Tap(button);
        Game().Until(form, 2);
        Game().Step();
    }

    void WatchAd(std::string_view offerButton) {
        TapTo(offerButton, "MessageUIForm");
        Game().Tap("MessageUIForm/m_btnWatchAd");
        ASSERT_TRUE(Game().WaitFor([&] { return !Game().Find("MessageUIForm"); }));
    }

    /// Lets the gold form pass, and closes the list of items.
    void TakeRewards() {
        Game().Wait(GoldFormSeconds);
        if (Game().Find("RewardResourceUIForm")) Game().Tap("RewardResourceUIForm/m_btnClose");
    }

    bool IsEnabled(std::string_view button) { return Game().Require(button).Require<Button>().IsInteractable(); }
    bool Shows(std::string_view node, std::string_view text) {
        return Game().TextOf(node).find(text) != std::string::npos;
    }
};

}  // namespace orv
