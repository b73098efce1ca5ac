// The five workshop forms that trade gold and materials for one step of one piece: one class, and a row for each.
#include "common/SoundExtension.h"
#include "common/Tools.h"
#include "events/EquipmentEvents.h"
#include "events/WorkshopEvents.h"
#include "framework/Localize.h"
#include "presentation/ItemView.h"
#include "state/Bag.h"
#include "state/Crafting.h"
#include "state/Prices.h"
#include "state/Rules.h"
#include "ui/FormTools.h"
#include "ui/workshop/WorkshopForm.h"

namespace orv {

using namespace rules;

namespace {

// Used for both the price and the request of the slot craft, so that the material shown is the one
// the request names.
constexpr int CraftsManHammerDataRowID = 10078;

// What sets one workshop form apart from the others. Preview, Chance and LimitKey may be left out;
// the other functions are called without a null check, so every row must supply them. Price,
// Preview and Chance are asked only for a piece that IsAvailable accepts.
struct Craft {
    std::string_view FormName;
    bool (*IsAvailable)(const ResEquipmentData&){};
    Cost (*Price)(const ResEquipmentData&){};
    void (*Request)(std::int64_t equipmentResID){};
    void (*SubscribeResults)(WorkshopForm&){};
    /// Turns a copy of the piece into what it would become. Null when there is nothing to preview.
    void (*Preview)(ResEquipmentData&){};
    // Whether the preview also covers the random attributes. Their values depend on stars but not
    // on strengthening or quality, so a preview of those two would repeat the same numbers.
    bool PreviewsRandom{};
    /// Null when it cannot fail.
    float (*Chance)(const ResEquipmentData&){};
    /// What stands in place of the cost once the craft is no longer available; may be empty.
    std::string_view LimitKey{};
};

// Gives a request event the plain function form that Craft::Request needs.
template <class Request>
void Ask(std::int64_t equipmentResID) {
    Fire<Request>(equipmentResID);
}

// Event and sound are template arguments rather than captures, so that each combination is a plain
// function that fits Craft::SubscribeResults.
template <class Result, UISoundID Sound>
void ShowResult(WorkshopForm& form) {
    form.Subscribe<Result>([&form] {
        // The refresh is needed because the result may have changed the piece, its next price and
        // whether the craft is still available.
        form.UpdateUIData();
        SoundExtension::PlayUISound(Sound);
    });
}

// The forms hold references to these rows, so the table has to live as long as the program.
constexpr Craft Crafts[] = {
    {.FormName = "StrengthenEquipmentUIForm",
     .IsAvailable = Crafting::CanStrengthen,
     .Price = Prices::Strengthen,
     .Request = Ask<RequestStrengthenEquipmentEventArgs>,
     .SubscribeResults =
         [](WorkshopForm& form) {
             // Strengthening is the one craft here with a chance, so a failure also needs a
             // refresh and a sound of its own.
             ShowResult<StrengthenEquipmentSuccessEventArgs, UISoundID::StrengthenSuccess>(form);
             ShowResult<StrengthenEquipmentFailEventArgs, UISoundID::StrengthenFail>(form);
         },
     .Preview = [](ResEquipmentData& piece) { ++piece.StrengthenLevel; },
     .Chance = Prices::StrengthenChance,
     .LimitKey = "Maxed"},
    {.FormName = "ForgeEquipmentUIForm",
     .IsAvailable = Crafting::CanForge,
     .Price = Prices::Forge,
     .Request = Ask<RequestForgeEquipmentEventArgs>,
     .SubscribeResults = ShowResult<ForgeEquipmentSuccessEventArgs, UISoundID::UpgradeEquipment>,
     .Preview = [](ResEquipmentData& piece) { ++piece.QualityLevel; }},
    {.FormName = "RecastEquipmentUIForm",
     .IsAvailable = Crafting::CanRecast,
     .Price = Prices::Recast,
     .Request = Ask<RequestRecastEquipmentEventArgs>,
     .SubscribeResults = ShowResult<RecastEquipmentSuccessEventArgs, UISoundID::UpgradeEquipment>,
     .Preview = AddStar,
     .PreviewsRandom = true},
    {.FormName = "WashEquipmentUIForm",
     .IsAvailable = Crafting::CanWash,
     .Price = Prices::Wash,
     .Request = Ask<RequestWashEquipmentEventArgs>,
     .SubscribeResults = ShowResult<WashEquipmentSuccessEventArgs, UISoundID::WashEquipment>},
    {.FormName = "AddSlotEquipmentUIForm",
     .IsAvailable = Crafting::CanAddSlot,
     .Price = [](const ResEquipmentData& piece) { return Prices::AddSlot(piece, CraftsManHammerDataRowID); },
     .Request = [](std::int64_t resID) { Fire<RequestAddSlotEquipmentEventArgs>(resID, CraftsManHammerDataRowID); },
     .SubscribeResults = ShowResult<AddSlotEquipmentSuccessEventArgs, UISoundID::AddSlotEquipment>,
     .LimitKey = "Maxed"},
};

// Takes the chance as a fraction: 0.25 is shown as 25 percent.
std::string ChanceLine(float chance) {
    return "（" + Localize("StrengthenProbability") + "：" + ToText(ExtendTool::GetKeepFloat(chance * 100, 1)) + "%）";
}

}  // namespace

/// One material of a cost; red when the bag holds too few.
class ProcessResItem : public Behaviour {
public:
    void SetData(const MaterialCost& material) {
        const auto [dataRowID, count] = material;
        // A cost carries only a row ID, so the kind is found by lookup: an ID missing from the
        // general resources is taken to be a gem.
        const ResType kind = Tables().GetGeneralResDataRow(dataRowID) ? ResType::GeneralRes : ResType::Gem;
        const ItemView view = ItemView::Of(kind, dataRowID);
        view.ShowIcon(*m_imgIcon, m_iconSize);
        m_txtName->SetText(view.Name + Format("   x {0}", count));
        m_txtName->SetColor(Bag::HasResInBagByDataRowID(dataRowID, count) ? Colors::White : Colors::Red);
    }

    BIND_MEMBERS(Behaviour, m_imgIcon, m_txtName, m_iconSize)

private:
    Image* m_imgIcon{};
    Text* m_txtName{};
    float m_iconSize = 42;
};

REGISTER_BEHAVIOUR(ProcessResItem);

// One class behind all rows of Crafts. The base form supplies the selected piece and the confirm
// button, and the row supplies the rules, prices and events.
class CraftForm : public SingleSlotForm {
public:
    explicit CraftForm(const Craft& craft) : m_craft(craft) {}

    BIND_MEMBERS(SingleSlotForm, m_txtConsumeTip, m_goGoldIcon, m_txtProbability, m_processResSet)

private:
    void Begin(const UserData& userData) override {
        SingleSlotForm::Begin(userData);
        // Subscribes after the base has begun, since a result refreshes the whole form.
        m_craft.SubscribeResults(*this);
    }

    // Sends only the ID of the piece; the form changes nothing itself and waits for the result
    // event.
    void OnClickedConfirmButton() override { m_craft.Request(m_equipmentResID); }

    void ShowPiece(const ResEquipmentData& piece) override {
        const bool available = m_craft.IsAvailable(piece);
        std::optional<ResEquipmentData> next;
        // The preview function works on the copy that emplace makes, so the real piece is
        // untouched. Without a preview, next stays empty and the card gets a null pointer.
        if (available && m_craft.Preview) m_craft.Preview(next.emplace(piece));
        m_card->Show(piece, EquipmentCard::WorkshopWording, next ? &*next : nullptr, m_craft.PreviewsRandom);

        // An unavailable craft is not priced. The empty cost also gives FillList no materials, so
        // the list does not keep those of the piece before.
        const Cost cost = available ? m_craft.Price(piece) : Cost{};
        FillList(m_processResSet, cost.Materials, &ProcessResItem::SetData);
        m_btnConfirm->SetActive(available);
        m_goGoldIcon->SetActive(available);
        // Tests whether the row has a chance function at all, not its value, so a chance of 0
        // would still be shown.
        m_txtProbability->SetActive(available && m_craft.Chance);
        if (available) {
            m_txtConsumeTip->SetText(Localize("Consume"));
            ShowGold(*m_txtConsumeCount, cost.Gold);
            if (m_craft.Chance) m_txtProbability->SetText(ChanceLine(m_craft.Chance(piece)));
        } else {
            // With no limit key the line is blanked, as for a piece that can no longer be forged;
            // a strengthened piece at its limit shows the "Maxed" text.
            m_txtConsumeTip->SetText(m_craft.LimitKey.empty() ? "" : Localize(m_craft.LimitKey));
            m_txtConsumeCount->SetText("");
        }
    }

    // Refers to an entry of Crafts and does not own it.
    const Craft& m_craft;
    Text *m_txtConsumeTip{}, *m_txtProbability{};
    Node* m_goGoldIcon{};
    std::vector<ProcessResItem*> m_processResSet;
};

// Registers a form per row while the program starts; the flag exists only to run this. The factory
// keeps a reference to the row, which is valid because Crafts is static. all_of stops at the first
// false, so RegisterBehaviour must return true for the later rows to be reached.
[[maybe_unused]] static const bool s_registeredCrafts = std::ranges::all_of(Crafts, [](const Craft& craft) {
    return RegisterBehaviour(craft.FormName, [&craft] { return std::make_unique<CraftForm>(craft); });
});

}  // namespace orv
