/*
 * Binds debug buttons to commands by their names. Commands without a parameter stand in a table of
 * plain functions, and many of them just fire a request event; the town and go-home buttons need a
 * value and get lambdas that hold it. Every button passes through BindButton, which asks at each
 * click whether the player is a game master. The speed field is no button and makes the same check
 * itself.
 */
#include "battle/HeroBaseEntity.h"
#include "common/MyGameEntry.h"
#include "common/SoundExtension.h"
#include "common/UIExtension.h"
#include "data/FormData.h"
#include "data/UIFormId.h"
#include "engine/Controls.h"
#include "engine/controls/InputField.h"
#include "events/BagEvents.h"
#include "events/EquipmentEvents.h"
#include "events/HeroEvents.h"
#include "events/MapEvents.h"
#include "events/SideJobEvents.h"
#include "events/WorkshopEvents.h"
#include "framework/BaseComponent.h"
#include "framework/DebuggerComponent.h"
#include "framework/Localize.h"
#include "shell/GameManagerComponent.h"
#include "state/Access.h"
#include "state/GameDataComponent.h"
#include "state/GameMaster.h"
#include "state/KnownRows.h"
#include "state/Rules.h"

namespace orv {
namespace {

// Typed speeds are brought into this range, so 0 becomes 0.01 and can't halt the game, and 250
// becomes 100.
constexpr float SlowestGameSpeed = 0.01f, FastestGameSpeed = 100;

// Turns an event type and constant arguments into a function that takes nothing, which is the
// shape Command::Run needs. Ask<RequestHeroAddGoodEvilEventArgs, 1000> fires that event with 1000;
// with no payload the event is fired without arguments.
template <class Request, auto... Payload>
void Ask() {
    Fire<Request>(Payload...);
}

/// Their forms stay open when the hero passes a door.
constexpr std::pair<const char*, UIFormId> TownButtons[] = {{"m_btnStoreHouse", UIFormId::StoreHouseUIForm},
                                                            {"m_btnSoulHealer", UIFormId::SoulHealerUIForm},
                                                            {"m_btnGroceries", UIFormId::GroceriesUIForm},
                                                            {"m_btnSmithy", UIFormId::SmithyUIForm}};

// While the form is open or on its way, a further click does nothing and makes no sound. For that
// reason the sound is played here, and the town buttons are bound with BindButton instead of
// BindCommand.
void OpenTownForm(UIFormId form) {
    if (MyGameEntry::MyGameManager->IsWaitingOrOpened(form)) return;
    UIExtension::OpenUIForm(form, MiddleUIFormBaseData{});
    SoundExtension::PlayUISound(UISoundID::ButtonClick);
}

void ToggleDebugger() { MyGameEntry::Debugger->SetActiveWindow(!MyGameEntry::Debugger->ActiveWindow()); }

// Fires only while the battle map panel is shown and the hero exists, is alive and stands still.
// In other cases the click has no effect beyond its sound, which BindCommand plays regardless.
void ExcuteGoHome(int mapNumber) {
    const HeroBaseEntity* hero = State().Hero();
    if (rules::IsBattleMapPanelShown() && hero && !hero->IsDeath() && !hero->IsMoving())
        Fire<RequestDebugGoStrongholdEventArgs>(mapNumber);
}

// A plain function pointer lets the table be constexpr, so an entry can't capture anything. A
// command that needs a value gets it as a template argument of Ask or is bound by hand in Bind.
struct Command {
    const char* ButtonName;
    void (*Run)();
};

// Bind walks this table, so a new command without a parameter needs only a line here and a button
// of that name.
constexpr Command Commands[] = {
    {"m_btnDebug", ToggleDebugger},
    {"m_btnAddGold", Ask<AddGoldValueEventArgs, 10'000'000'000>},
    {"m_btnClearGold", GameMaster::EmptyPurse},
    {"m_btnAddSoul", Ask<RequestAddSoulEventArgs>},
    {"m_btnClearSoul", Ask<RequestClearSoulEventArgs>},
    {"m_btnAddGoodEvil", Ask<RequestHeroAddGoodEvilEventArgs, 1000>},
    {"m_btnClearGoodEvil", GameMaster::EmptyGoodEvil},
    {"m_btnClearScroll", Ask<RequestClearScrollEventArgs>},
    {"m_btnResetHpPotionData", Ask<RequestResetSurplusMapDrinkHpPotionEventArgs>},
    {"m_btnPartnerMaxLevel", Ask<RequestPartnerPropertiesMaxLevelEventArgs>},
    {"m_btnLearnSkill", Ask<RequestHeroLearnAllSkillEventArgs>},
    {"m_btnClearSkill", Ask<RequestHeroClearAllSkillEventArgs>},
    {"m_btnStrengthenAdd", Ask<RequestEquipmentStrengthenAddEventArgs>},
    {"m_btnStrengthenMinus", Ask<RequestEquipmentStrengthenMinusEventArgs>},
    {"m_btnQualityAdd", Ask<RequestEquipmentQualityAddEventArgs>},
    {"m_btnQualityMinus", Ask<RequestEquipmentQualityMinusEventArgs>},
    {"m_btnStarAdd", Ask<RequestEquipmentStarAddEventArgs>},
    {"m_btnStarMinus", Ask<RequestEquipmentStarMinusEventArgs>},
    {"m_btnPropertiesAdd", Ask<RequestEquipmentPropertiesAddEventArgs>},
    {"m_btnPropertiesMinus", Ask<RequestEquipmentPropertiesMinusEventArgs>},
    {"m_btnSlotAdd", Ask<RequestEquipmentSlotAddEventArgs>},
    {"m_btnSlotMinus", Ask<RequestEquipmentSlotMinusEventArgs>},
    {"m_btnInlay_1", Ask<RequestSetInlayDataEventArgs, KnownRows::StrengthStone_5_DataRowID>},
    {"m_btnInlay_2", Ask<RequestSetInlayDataEventArgs, KnownRows::HealthStone_5_DataRowID>},
    {"m_btnInlay_3", Ask<RequestSetInlayDataEventArgs, KnownRows::WisdomStone_5_DataRowID>},
    {"m_btnInlay_4", Ask<RequestSetInlayDataEventArgs, KnownRows::AgilityStone_5_DataRowID>},
    {"m_btnInlay_5", Ask<RequestSetInlayDataEventArgs, KnownRows::SpiritStone_5_DataRowID>},
};

}  // namespace

/// The debug commands of game masters, a part of the hero info window. For anybody else nothing on it does anything.
class GMPanel : public Behaviour {
    void Bind(Binder& binder) override {
        for (const Command& command : Commands) BindCommand(binder, command.ButtonName, command.Run);
        for (const auto& town : TownButtons)
            BindButton(binder, town.first, [form = town.second] { OpenTownForm(form); });
        // Goes through the same check as the commands, so the button closes the panel for game
        // masters only.
        BindCommand(binder, "m_btnCloseGM", [this] { SetActive(false); });

        std::vector<Text*> captions;
        binder.Member("m_txtGoHomeSet", captions);
        // The number of captions decides how many buttons are bound. With three of them,
        // m_btnGoHome_0 to m_btnGoHome_2 are expected, and each index serves as caption suffix,
        // button suffix and map number. The lambda copies the index because the loop goes on
        // changing it.
        for (int map = 0; map < Count(captions); ++map) {
            captions[map]->SetText(Localize("GoHome") + Format("_{0}", map));
            BindCommand(binder, Format("m_btnGoHome_{0}", map), [map] { ExcuteGoHome(map); });
        }

        binder.Member("m_inputGameSpeed", m_inputGameSpeed);
        // The text is judged once editing ends, so a half-typed number is not applied as a speed.
        m_inputGameSpeed->EndEdit.Add([this](const std::string& text) { OnGameSpeedValueChanged(text); });
    }

    // The check sits inside the click handler and not around the binding, so a change of the
    // player's status counts from the next click on. The button is needed only to attach the
    // handler, hence a local and no member.
    static void BindButton(Binder& binder, std::string_view buttonName, std::function<void()> run) {
        Button* button = nullptr;
        binder.Member(buttonName, button);
        button->Clicked.Add([run = std::move(run)] {
            if (MyGameEntry::MyGameManager->IsGM()) run();
        });
    }

    // Adds the click sound after the command, whether or not the command had any effect.
    static void BindCommand(Binder& binder, std::string_view buttonName, std::function<void()> run) {
        BindButton(binder, buttonName, [run = std::move(run)] {
            run();
            SoundExtension::PlayUISound(UISoundID::ButtonClick);
        });
    }

    void OnGameSpeedValueChanged(const std::string& text) {
        if (!MyGameEntry::MyGameManager->IsGM()) return;
        const std::optional<float> typed = ParseFloat(text);
        // Text that is no number empties the field and leaves the speed as it was.
        if (!typed) return m_inputGameSpeed->SetText("");

        const float speed = Clamp(*typed, SlowestGameSpeed, FastestGameSpeed);
        // Writes back the speed that is really applied, so a typed 250 turns into 100 before the
        // player's eyes.
        m_inputGameSpeed->SetText(ToText(speed));
        MyGameEntry::Base->SetGameSpeed(speed);
    }

    InputField* m_inputGameSpeed{};
};
REGISTER_BEHAVIOUR(GMPanel);

}  // namespace orv
