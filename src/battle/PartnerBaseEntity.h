#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleObjectBaseEntity.h"
#include "engine/Sprite.h"

namespace orv {

class Text;
struct DRDifficultyLevel;
struct DRPartnerBaseProperties;
struct PartnerData;

/// What a partner is hidden with.
struct HidePartnerData {
    /// It was sent home, by the player or by hunger.
    bool IsCallBack{};
};

/// How one kind of partner attacks.
struct PartnerKind {
    /// What the frame event "Fire" lets loose. Only the fire ball does damage.
    enum class Effect { None, Scratch, FireBall, Beam, Carrot };
    /// A run at the enemy and back, in place of an attack from where it stands.
    struct Dash {
        std::string_view AnimationName;
        float AttackMoveSpeedTime{};
        /// It dashes again and again while the target lives, with no wait between.
        bool Repeats{};
    };

    std::string_view LogicName;
    bool StrikesOnEvent{};
    Effect OnFire{};
    std::optional<Dash> DashAttack{};
    /// Off for the stand-in of a type id that belongs to no kind.
    bool AnnouncesShow = true;
};

/// The pet that follows the hero and attacks the hero's enemy. It cannot be hurt, but it gets hungry.
class PartnerBaseEntity : public BattleObjectBaseEntity {
public:
    explicit PartnerBaseEntity(const PartnerKind& kind);

    const PartnerKind& Kind() const { return m_kind; }
    std::int64_t ResID() const { return m_resID; }
    /// These two follow the talents at once; the other values only at a show or a change of difficulty.
    int AttackValue() const override;
    float AttackCDTime() const;
    // Kept though nothing calls it: the growth the partner was filled with; no rule reads it yet.
    float GrowthValue() const { return m_growthValue; }

    BattleObjectBaseEntity* GetEnemy() const override;
    /// Asks the game state to call it back.
    void HideSelf() override;
    void FollowHero();
    /// Starts the wait for the next attack, unless it is waiting already.
    void EnterBattleIdle();
    void AnimationEventCallBack(std::string_view eventKeyName, float eventValue) override;
    void OnFireCallBack(BattleObjectBaseEntity& enemy);

private:
    void OnInit(const UserData& userData) override;
    void OnShow(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    /// The labels give way to what the frame has shown by its end: a townsman shown after the partner moved, say.
    void OnLateFrame() override;
    void OnHide(bool isShutdown, const UserData& userData) override;
    void OnStartBattle() override { EnterBattleIdle(); }

    const PartnerData& Saved() const;
    float Talent(PartnerTalentType talent) const;
    void FillPropertiesData();
    void UpdateLevel();
    void UpdateUIInfo();
    /// The level and the speech bubble show only while the level is whole on the screen and no scroll choice lies
    /// over the road: a partner walks in from beyond the left edge. The level also gives way to a townsman's name and
    /// to a passing battle number; the bubble stands where it covers no text (`PlaceMessage`).
    void ShowLabelsWhereReadable();
    bool MeetsATownsmansName(const Rect& label) const;
    bool MeetsABattleNumber(const Rect& label) const;
    /// Sets the bubble beside the partner where it covers none of the world's texts and lies in the way of no rising
    /// number; false, and the bubble stays where it was, when there is no such place.
    bool PlaceMessage();
    /// What the bubble keeps clear of: every legible text of the world but the partner's own, and for a rising
    /// number the way up that it still has to go.
    const std::vector<Rect>& TextsInTheWay();
    void ExcuteAutoFeedPotion();
    void AttackCallBack();

    void ExcuteMessage();
    void RestartMessageWait();
    void ResetMessage();
    Routine ExcuteShowMessageAnimation(std::string content);

    const PartnerKind& m_kind;
    std::int64_t m_resID = 0;
    const DRPartnerBaseProperties* PropertiesDataRow = nullptr;
    const DRDifficultyLevel* DifficultyLevel = nullptr;
    float m_growthValue = 0;

    Node *TalkMessageCG = nullptr, *UIInfo = nullptr, *m_messageCanvas = nullptr;
    bool m_underScrollChoice = false;
    /// The bubble with its tail at its left end, for the partner's right, and the one for its left.
    Sprite m_bubbleAhead, m_bubbleBehind;
    /// The bubble's size once the words are all typed, and the side it stood on; none before it first stood.
    Vec2 m_messageSize;
    std::optional<bool> m_messageOnLeft;
    /// The world's texts but the floating items', as last looked for, and the frames since then.
    std::vector<Rect> m_standingTexts;
    int m_standingTextsAge = 0;
    /// Kept from frame to frame so that looking allocates nothing once they have grown.
    std::vector<Rect> m_textsInTheWay;
    mutable std::vector<Rect> m_battleNumbers;
    Text *MessageText = nullptr, *m_txtLv = nullptr;
    Image* m_imgUpgrade = nullptr;
    RoutineHandle m_corShowMessage;
    double CachedConsumeSatietyTimePoint = 0, m_checkAutoFeedPotionTimePoint = 0, CachedMessageTimePoint = 0;
    int CachedMessageRandomCDTime = 0;
};

}  // namespace orv
