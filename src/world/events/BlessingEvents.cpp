// Good deeds repaid: one worn piece is improved for good-and-evil value.
#include "events/SideJobEvents.h"
#include "events/WorkshopEvents.h"
#include "state/Access.h"
#include "state/Equipment.h"
#include "world/events/RandomEventOf.h"

namespace orv {
namespace {

std::string PropertiesLevelName(int level) { return Localize(Format("PropertiesLevel_{0}", level)); }

template <class Settings>
class Blessing : public RandomEventOf<Settings> {
public:
    using RandomEventOf<Settings>::RandomEventOf;

private:
    virtual bool Qualifies(const ResEquipmentData& piece, const DREquipment& row) const = 0;
    /// Improves the piece through the state, and answers its new level as the message shows it.
    virtual std::string Improve(const ResEquipmentData& piece) = 0;

    std::vector<const ResEquipmentData*> Candidates() const {
        std::vector<const ResEquipmentData*> candidates;
        for (const ResEquipmentData* piece : Equipment::Worn()) {
            const DREquipment* row = Tables().GetEquipment(piece->DataRowId);
            if (row && Qualifies(*piece, *row)) candidates.push_back(piece);
        }
        return candidates;
    }

    bool Pay() override {
        const int price = this->m_settings.ConsumeGoodEvil;
        if (!this->Require(State().GoodEvil() >= price, "NotHasGoodEvil")) return false;
        if (Candidates().empty()) {
            this->Report(this->Words("Message_1"));
            this->CloseDialog();
            return false;
        }
        Fire<RequestHeroConsumeGoodEvilEventArgs>(price);
        return true;
    }

    Routine Outcome() override {
        const std::vector<const ResEquipmentData*> candidates = Candidates();
        const ResEquipmentData& piece = *At(candidates, Random::Range(0, Count(candidates)));
        const std::string level = Improve(piece);
        this->Report(
            this->Words("Message_0", Localize(Tables().GetEquipment(piece.DataRowId)->NameLanguageKey), level));
        this->FinishNode();
        co_return;
    }
};

class HolyAnvil : public Blessing<MapRandomEvent_33> {
public:
    using Blessing::Blessing;

private:
    std::string Content() override {
        return Words("Content", m_settings.ConsumeGoodEvil, m_settings.MinStrengthenLevel,
                     m_settings.MaxStrengthenLevel);
    }

    bool Qualifies(const ResEquipmentData& piece, const DREquipment&) const override {
        return piece.StrengthenLevel < m_settings.MinStrengthenLevel;
    }

    std::string Improve(const ResEquipmentData& piece) override {
        Equipment::SetStrengthenLevel(piece.ResID,
                                      Random::Range(m_settings.MinStrengthenLevel, m_settings.MaxStrengthenLevel + 1));
        return ToText(piece.StrengthenLevel);
    }
};

class EnchantingBook : public Blessing<MapRandomEvent_34> {
public:
    using Blessing::Blessing;

private:
    std::string Content() override {
        return Words("Content", m_settings.ConsumeGoodEvil, PropertiesLevelName(m_settings.MinPropertiesLevel),
                     PropertiesLevelName(m_settings.MaxPropertiesLevel));
    }

    bool Qualifies(const ResEquipmentData& piece, const DREquipment& row) const override {
        return piece.PropertiesLevel() < m_settings.MinPropertiesLevel && !row.RandomAttributeSet.empty();
    }

    std::string Improve(const ResEquipmentData& piece) override {
        Equipment::RerollAttributes(piece.ResID,
                                    Random::Range(m_settings.MinPropertiesLevel, m_settings.MaxPropertiesLevel + 1));
        return PropertiesLevelName(piece.PropertiesLevel());
    }
};

using enum RandomEventTraits::IdleMode;
using Set = MapRandomEventSet;

[[maybe_unused]] const bool s_events[] = {
    RegisterRandomEvent<HolyAnvil>("RandomEvent_33_Entity", {IdleLoop}, &Set::m_randomEvent_33),
    RegisterRandomEvent<EnchantingBook>("RandomEvent_34_Entity", {IdleLoop}, &Set::m_randomEvent_34),
};

}  // namespace
}  // namespace orv
