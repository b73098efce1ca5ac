// Good deeds repaid: one worn piece is improved for good-and-evil value.
#include "state/Access.h"
#include "state/ResComponent.h"
#include "world/events/RandomEventOf.h"

namespace orv {
namespace {

// Builds the language key from the number: level 3 is looked up as PropertiesLevel_3.
std::string PropertiesLevelName(int level) { return Localize(Format("PropertiesLevel_{0}", level)); }

/// The state pays for the blessing and improves a piece that qualifies; the event says which and to what.
template <class Settings>
class Blessing : public RandomEventOf<Settings> {
public:
    using RandomEventOf<Settings>::RandomEventOf;

private:
    /// The improved piece's new level, as the message shows it.
    virtual std::string Level(const ResEquipmentData& piece) const = 0;

    // Bless does the whole exchange, and its answer is kept for Outcome, which only reports it.
    // Without a piece that qualifies, the player is told and the dialog closes. Any other refusal
    // returns false and leaves the dialog as it is.
    bool Pay() override {
        m_blessing = RandomEvents::Bless(this->Number());
        if (m_blessing.Result == RandomEvents::Blessed::NoPiece) {
            this->Report(this->Words("Message_1"));
            this->CloseDialog();
        }
        return m_blessing.Result == RandomEvents::Blessed::Improved;
    }

    Routine Outcome() override {
        // Looked up by the ID that Bless returned, after the improvement, so Level reads the new
        // level and not the old one.
        const ResEquipmentData& piece = Require(Registry().GetEquipmentData(m_blessing.ResID));
        this->Report(
            this->Words("Message_0", Localize(Tables().GetEquipment(piece.DataRowId)->NameLanguageKey), Level(piece)));
        this->FinishNode();
        co_return;
    }

    RandomEvents::Blessing m_blessing;
};

// Works on the strengthening level, which is shown as a plain number.
class HolyAnvil : public Blessing<MapRandomEvent_33> {
public:
    using Blessing::Blessing;

private:
    // The price comes from Prices at each call, while the range of levels comes from the settings.
    std::string Content() override {
        return Words("Content", Prices::RandomEvent(Number()).GoodEvil, m_settings.MinStrengthenLevel,
                     m_settings.MaxStrengthenLevel);
    }

    std::string Level(const ResEquipmentData& piece) const override { return ToText(piece.StrengthenLevel); }
};

// Works on the properties level, which has a localized name, so both the range and the result go
// through PropertiesLevelName.
class EnchantingBook : public Blessing<MapRandomEvent_34> {
public:
    using Blessing::Blessing;

private:
    std::string Content() override {
        return Words("Content", Prices::RandomEvent(Number()).GoodEvil,
                     PropertiesLevelName(m_settings.MinPropertiesLevel),
                     PropertiesLevelName(m_settings.MaxPropertiesLevel));
    }

    std::string Level(const ResEquipmentData& piece) const override {
        return PropertiesLevelName(piece.PropertiesLevel());
    }
};

using enum RandomEventTraits::IdleMode;
using Set = MapRandomEventSet;

// The array exists for its initializers: they register the events before anything here is called
// by name, and its values are not read.
[[maybe_unused]] const bool s_events[] = {
    RegisterRandomEvent<HolyAnvil>("RandomEvent_33_Entity", {IdleLoop}, &Set::m_randomEvent_33),
    RegisterRandomEvent<EnchantingBook>("RandomEvent_34_Entity", {IdleLoop}, &Set::m_randomEvent_34),
};

}  // namespace
}  // namespace orv
