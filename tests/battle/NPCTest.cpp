/*
 * Taps the townsfolk and checks that the right form opens, or that none does while the hero walks.
 * NPC looks a character up by type id among those now shown, Tap presses its button, and
 * CloseForms clears the screen for the next one. Tap and CloseForms each wait 1 afterwards, so the
 * checks see the settled state.
 */
#include "battle/ArenaTest.h"
#include "battle/NPCBaseEntity.h"
#include "data/UIFormId.h"
#include "engine/Stage.h"
#include "shell/GameManagerComponent.h"

namespace orv {
namespace {

class NPCTest : public ArenaTest {
protected:
    static NPCBaseEntity& NPC(int typeId) {
        for (NPCBaseEntity* npc : Stage::Current().World().GetAllInChildren<NPCBaseEntity>()) {
            if (npc->Available() && npc->MyData()->TypeId == typeId) return *npc;
        }
        Fail("No town character {0} is shown.", typeId);
    }
    void Tap(int typeId) {
        Game().Tap(*NPC(typeId).GetNode().FindDescendant("Button"));
        Game().Wait(1);
    }
    void CloseForms() {
        Fire<RequestCloseAllMiddleUIFormEventArgs>();
        Game().Wait(1);
    }
    static bool IsOpen(UIFormId form) { return MyGameEntry::MyGameManager->IsOpenedUIForm(form); }
};

TEST_F(NPCTest, EachOpensItsFormWhenTapped) {
    Start();
    // The dealer is put into the scene by the test itself, since NPC finds only characters that
    // are shown and available.
    EntityExtension::ShowEntity(EntityData(EntityExtension::GenerateSerialId(), 30005, {0, -3.5f}));
    Game().Wait(1);
    for (const auto& [typeId, form] : {std::pair{30001, UIFormId::StoreHouseUIForm},
                                       {30002, UIFormId::SoulHealerUIForm},
                                       {30003, UIFormId::GroceriesUIForm},
                                       {30004, UIFormId::SmithyUIForm},
                                       {30005, UIFormId::DealerUIForm}}) {
        Tap(typeId);
        EXPECT_TRUE(IsOpen(form)) << typeId;
        if (typeId == 30001) {
            EXPECT_EQ(NPC(30001).MyAnimation().AnimationName(), "Open");
        }
        CloseForms();
        // Checked after every character, not just the storehouse keeper: closing the forms must
        // leave him at "Close" in each round.
        EXPECT_EQ(NPC(30001).MyAnimation().AnimationName(), "Close");
    }
}

TEST_F(NPCTest, NoneAnswersWhileTheHeroWalks) {
    Start();
    // The way is 14 units long, so he is still walking when the tap and its wait are over.
    Fire<RequestHeroMoveEventArgs>(Vec2{-7, -3.5f}, Vec2{7, -3.5f});
    Tap(30004);
    EXPECT_FALSE(IsOpen(UIFormId::SmithyUIForm));
}

}  // namespace
}  // namespace orv
