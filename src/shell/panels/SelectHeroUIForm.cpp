/*
 * Lets the player page through the open professions and enter the game with an unlocked one.
 * OnInit builds the list of open professions once and picks the starting page, while OnOpen and
 * each page turn redraw from that list and the hero data. Choosing a hero and entering the game
 * are requested through events, so this form changes no game state directly.
 */
#include "common/MyGameEntry.h"
#include "common/SoundExtension.h"
#include "data/DataTableCacheComponent.h"
#include "engine/Containers.h"
#include "engine/Controls.h"
#include "events/FlowEvents.h"
#include "events/HeroEvents.h"
#include "state/GameDataComponent.h"
#include "ui/UGuiForm.h"

namespace orv {

/// Pages through the professions that the tables declare open, and enters the game with one that is unlocked.
class SelectHeroUIForm : public UGuiForm {
    BIND_MEMBERS(UGuiForm, m_heroSet, m_shadowSet, m_cardSet, m_btnLeft, m_btnRight, m_btnEnterGame, m_btnBack)

    void OnInit(const UserData& userData) override {
        UGuiForm::OnInit(userData);
        m_btnLeft->Clicked.Add([this] { TurnPage(-1); });
        m_btnRight->Clicked.Add([this] { TurnPage(1); });
        m_btnEnterGame->OnClick(this, &SelectHeroUIForm::OnClickedEnterGameButton);
        m_btnBack->OnClick(this, &SelectHeroUIForm::OnClickedBackButton);

        for (const auto& [profession, name] : Enumerators<HeroProfessionType>) {
            const DRHeroBaseProperties* row = MyGameEntry::MyDataTable->GetHeroBaseProperties(profession);
            if (!row || !row->IsOpen) continue;
            // Taken before the push, the count is the position this profession is about to get. If
            // the current profession is not open, the index stays 0.
            if (profession == MyGameEntry::MyGameData->CurrentHeroProfession())
                m_professionIndex = Count(m_openHeroSet);
            m_openHeroSet.push_back(profession);
        }
    }

    void OnOpen(const UserData& userData) override {
        UGuiForm::OnOpen(userData);
        // Refreshed on every opening, because a hero may have been unlocked since the form was
        // initialised.
        UpdateHeroStatus();
    }

    HeroProfessionType ShownProfession() const {
        return m_openHeroSet.empty() ? HeroProfessionType::Null : m_openHeroSet[m_professionIndex];
    }

    bool IsShownHeroUnlocked() const {
        // A profession without hero data counts as locked.
        const HeroData* hero = MyGameEntry::MyGameData->GetHeroData(ShownProfession());
        return hero && hero->IsDeblock;
    }

    void UpdateHeroStatus() {
        const bool unlocked = IsShownHeroUnlocked();
        const Color tint = unlocked ? Colors::White : Colors::Black;
        for (int i = 0; i < Count(m_heroSet); ++i) {
            // Pictures count from 0 but professions from 1, so the profession with value 3 shows
            // picture 2.
            const bool shown = i + 1 == static_cast<int>(ShownProfession());
            m_heroSet[i]->SetActive(shown);
            m_heroSet[i]->SetColor(tint);
            At(m_shadowSet, i)->SetColor(tint.WithAlpha(0.25f));
            At(m_cardSet, i)->SetActive(shown);
        }
        m_btnEnterGame->SetInteractable(unlocked);
    }

    void TurnPage(int step) {
        if (m_openHeroSet.empty()) return;
        // Adding the count keeps the left side from going negative, since % would then give a
        // negative index: with four open, page 0 and step -1 give 3.
        m_professionIndex = (m_professionIndex + step + Count(m_openHeroSet)) % Count(m_openHeroSet);
        UpdateHeroStatus();
        SoundExtension::PlayUISound(UISoundID::Select);
    }

    void OnClickedEnterGameButton() {
        // With no profession open there is nothing to enter with.
        if (m_openHeroSet.empty()) return;
        if (!IsShownHeroUnlocked()) {
            SoundExtension::PlayUISound(UISoundID::Disable);
            return;
        }
        const HeroProfessionType profession = ShownProfession();
        Fire<RequestSetCurrentHeroProfessionEventArgs>(profession);
        // Reads the choice back after the request. If it was not taken over by now, the game is
        // not entered with another hero.
        if (MyGameEntry::MyGameData->CurrentHeroProfession() != profession) return;
        Fire<RequestEnterGameEventArgs>();
        SoundExtension::PlayUISound(UISoundID::ButtonClick);
    }

    void OnClickedBackButton() {
        SoundExtension::PlayUISound(UISoundID::ButtonClick);
        Fire<RequestBackLoginEventArgs>();
    }

    /// One of each for every profession, open or not, in the order of the enumeration.
    std::vector<Image*> m_heroSet, m_shadowSet;
    std::vector<Node*> m_cardSet;
    Button *m_btnLeft{}, *m_btnRight{}, *m_btnEnterGame{}, *m_btnBack{};
    std::vector<HeroProfessionType> m_openHeroSet;
    // Indexes m_openHeroSet, not the picture lists, and is valid only while that list has entries.
    int m_professionIndex = 0;
};

REGISTER_BEHAVIOUR(SelectHeroUIForm);

}  // namespace orv
