/*
 * Runs the partner, which walks with the hero, attacks the hero's enemy, eats and makes remarks.
 * Each update follows the hero, spends satiety and may start a remark, whose routine types the
 * words; the late frame then decides whether the labels can be read and where the bubble goes. The
 * routine and the late frame share the bubble's full size and its side. The saved values are
 * looked up by m_resID, so that must be set before anything else is filled in. A row in the table
 * of kinds picks how a partner strikes.
 */
#include "battle/PartnerBaseEntity.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleItems.h"
#include "battle/BattleRules.h"
#include "battle/FighterStates.h"
#include "battle/HeroBaseEntity.h"
#include "battle/SpeechBubble.h"
#include "common/Constant.h"
#include "common/MyGameEntry.h"
#include "engine/Random.h"
#include "engine/Stage.h"
#include "engine/controls/Image.h"
#include "engine/controls/Text.h"
#include "events/BagEvents.h"
#include "events/HeroEvents.h"
#include "events/MapEvents.h"
#include "events/WorkshopEvents.h"
#include "framework/Localize.h"
#include "presentation/ItemObjectPoolComponent.h"
#include "presentation/items/Effects.h"
#include "presentation/items/FloatingTexts.h"
#include "state/HeroValues.h"
#include "state/Partners.h"

namespace orv {
namespace {

using Effect = PartnerKind::Effect;

constexpr PartnerKind::Dash FsmPartnerDeathSnailAttack{
    .AnimationName = "Run", .AttackMoveSpeedTime = 4, .Repeats = true};
constexpr PartnerKind::Dash FsmPartnerFoxAttack{.AnimationName = "Attack_0", .AttackMoveSpeedTime = 1};

// The dragon's row asks for no strike on an animation event, because its fire ball strikes through
// AttackCallBack. The last two rows before the plain partner attack by a dash.
constexpr PartnerKind PartnerKinds[] = {
    {.LogicName = "CatPartnerEntity", .StrikesOnEvent = true, .OnFire = Effect::Scratch},
    {.LogicName = "BabyDragonPartnerEntity", .OnFire = Effect::FireBall},
    {.LogicName = "BattleBodyPartnerEntity", .StrikesOnEvent = true},
    {.LogicName = "RatPartnerEntity", .StrikesOnEvent = true},
    {.LogicName = "SlimePartnerEntity", .StrikesOnEvent = true},
    {.LogicName = "SpaceManPartnerEntity", .StrikesOnEvent = true, .OnFire = Effect::Beam},
    {.LogicName = "TuTuPartnerEntity", .StrikesOnEvent = true, .OnFire = Effect::Carrot},
    {.LogicName = "DeathSnailPartnerEntity", .DashAttack = FsmPartnerDeathSnailAttack},
    {.LogicName = "FoxPartnerEntity", .DashAttack = FsmPartnerFoxAttack},
    {.LogicName = "PartnerBaseEntity", .AnnouncesShow = false},
};

[[maybe_unused]] const bool s_registered = Battle::RegisterKinds<PartnerBaseEntity>(PartnerKinds);

constexpr int FrameId = Constant::FrameId(Constant::FrameOrder::Partner);
// The speech bubble, in seconds: to type a character, to read one, and to fade.
constexpr float TypeSeconds = 0.05f, ReadSeconds = 0.3f, FadeSeconds = 3;
/// What a label keeps clear of by: a rising number moves on a little before the frame is drawn.
constexpr float Clearance = 4;
/// How many frames apart the bubble looks for the texts that stand still.
constexpr int StandingTextsFrames = 5;
/// How far across the screen an item's words may reach from where it stands.
constexpr float ItemReach = 120;

Rect Grown(const Rect& rect, float by) { return {rect.min - Vec2{by, by}, rect.max + Vec2{by, by}}; }

// Sharing an edge is no overlap: spans 0 to 10 and 10 to 20 meet with a width of 0.
bool Overlaps(const Rect& a, const Rect& b) {
    const Vec2 overlap = a.Intersection(b).Size();
    return overlap.x > 0 && overlap.y > 0;
}

/// The words of a legible text on the screen, or an empty rectangle.
Rect LegibleWords(const Node& node, float alpha) {
    Graphic* graphic = node.GetGraphic();
    Text* text = graphic ? BehaviourAs<Text>(*graphic) : nullptr;  // the cast remembered by type: most are pictures
    // The alpha of the nodes and of the text's colour multiply, so two halves leave a quarter, and
    // that is what must reach LegibleAlpha.
    if (!text || alpha * text->GetColor().a < LegibleAlpha) return {};
    if (text->GetText().find_first_not_of(" \n") == std::string::npos) return {};
    return text->ScreenWordsRect();
}

/// The legible texts at and below `node`, but for those under `skip` and `skipToo`.
void CollectTexts(const Node& node, const Node* skip, const Node* skipToo, float alpha, std::vector<Rect>& found) {
    // Skipping a node skips all below it, as does an inactive one.
    if (&node == skip || &node == skipToo || !node.IsActiveSelf()) return;
    alpha *= node.Alpha();
    // Alpha is handed down as a product, so a branch that is already too faint is not searched
    // further.
    if (alpha < LegibleAlpha) return;
    if (const Rect words = LegibleWords(node, alpha); !words.IsEmpty()) found.push_back(words);
    for (const Node* child : node.Children()) CollectTexts(*child, skip, skipToo, alpha, found);
}

/// The texts of the floating items that stand within `reach` across the screen of `x`: numbers, names of statuses
/// and, unless `numbersOnly`, drops' labels. With `wayUp`, a number rises until it fades, and all of its way up counts.
/// They are added to `found`.
void FloatingTexts(float x, float reach, bool numbersOnly, bool wayUp, std::vector<Rect>& found) {
    if (!MyGameEntry::MyItemObjectPool) return;
    for (const Node* item : MyGameEntry::MyItemObjectPool->Parent().Children()) {
        // Measures to the item's origin, not to the edge of its words, which is why callers add
        // ItemReach to their distance.
        if (!item->IsActiveSelf() || std::abs(item->ToScreen().origin.x - x) > reach) continue;
        const bool number = item->Get<FloatingTextItem>();
        if (numbersOnly && !number) continue;
        // Remembers where this item's texts begin, so that only they are stretched below and not
        // those found earlier.
        const std::size_t first = found.size();
        CollectTexts(*item, nullptr, nullptr, 1, found);
        if (!wayUp || !number) continue;
        // Screen y grows upwards, so this stretches the rectangle over the way that the number has
        // yet to rise.
        for (std::size_t i = first; i < found.size(); ++i) found[i].max.y = ScreenSize.y;
    }
}

// In UTF-8 the later bytes of a character have the form 10xxxxxx. For the bytes C3 A9 the mask
// leaves C0 and then 80, so only the second one continues a character.
bool ContinuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

template <class Item>
void Launch(PartnerBaseEntity& partner, Vec2 offset, auto... arguments) {
    // When no item is created the effect is simply left out.
    if (Item* item = Battle::CreateOwnedUnder<Item>(partner, partner.EffectParent(), offset))
        item->SetData(arguments...);
}

}  // namespace

PartnerBaseEntity::PartnerBaseEntity(const PartnerKind& kind)
    : BattleObjectBaseEntity(CampType::Partner, "PartnerBase", FrameId), m_kind(kind) {}

void PartnerBaseEntity::OnInit(const UserData& userData) {
    BattleObjectBaseEntity::OnInit(userData);
    m_messageCanvas = &BodyPart("PartnerMessage");
    TalkMessageCG = &m_messageCanvas->Child("MessageBackGround");
    MessageText = &TalkMessageCG->Child("Message").Require<Text>();
    // Taken here, while the image still has its own sprite; PlaceMessage swaps it later.
    m_bubbleAhead = TalkMessageCG->Require<Image>().GetSprite();
    m_bubbleBehind = Sprite::Load("Common/BubbleTailRight");
    UIInfo = &BodyPart("PartnerInfo");
    m_txtLv = &UIInfo->Child("Info/TxtLv").Require<Text>();
    m_imgUpgrade = &UIInfo->Child("Info/ImgUpgrade").Require<Image>();
}

// The order matters: m_resID comes before FillPropertiesData, which reads talents by it, and that
// comes before RestartMessageWait, which needs the properties row. The labels are settled at the
// end, so that the first frame does not show them in a bad place.
void PartnerBaseEntity::OnShow(const UserData& userData) {
    BattleObjectBaseEntity::OnShow(userData);
    Subscribe<PartnerGrowValueChangedEventArgs>(&PartnerBaseEntity::UpdateLevel);
    Subscribe<PartnerInfoStatusChangedEventArgs>(&PartnerBaseEntity::UpdateUIInfo);
    Subscribe<DifficultyLevelChangedEventArgs>(&PartnerBaseEntity::FillPropertiesData);
    Subscribe<RequestShowScrollSelectPanelEventArgs>([this](const auto&) { m_underScrollChoice = true; });
    Subscribe<CloseScrollSelectPanelSuccessEventArgs>([this](const auto&) { m_underScrollChoice = false; });

    const auto* data = GetEntityData<PartnerBaseEntityData>();
    m_resID = data ? data->ResID : 0;
    FillPropertiesData();
    // Starts the hunger clock now, so that time spent hidden costs no satiety.
    CachedConsumeSatietyTimePoint = Time::Now();
    m_checkAutoFeedPotionTimePoint = 0;
    RestartMessageWait();
    m_underScrollChoice = false;
    UpdateUIInfo();
    UpdateLevel();
    ShowLabelsWhereReadable();

    // The states are made anew at each show, so nothing is left in them from an earlier one.
    FsmSet = MakeStates(*this);
    SetFsm(FsmType::Idle);
    if (m_kind.AnnouncesShow) Fire<ShowPartnerSuccessEventArgs>(this);
}

void PartnerBaseEntity::OnHide(bool isShutdown, const UserData& userData) {
    BattleObjectBaseEntity::OnHide(isShutdown, userData);
    if (isShutdown) return;
    // Stops a remark that is still being typed or faded, since its routine writes to the bubble's
    // nodes.
    ResetMessage();
    const auto* data = userData.As<HidePartnerData>();
    // Without HidePartnerData the hiding does not count as a call back.
    Fire<HidePartnerSuccessEventArgs>(this, data && data->IsCallBack, m_resID);
}

// The labels are placed after the frame's movement, when the positions on the screen are settled.
void PartnerBaseEntity::OnLateFrame() { ShowLabelsWhereReadable(); }

void PartnerBaseEntity::HideSelf() { Fire<RequestCallBackPartnerEventArgs>(m_resID); }

void PartnerBaseEntity::OnUpdate(float, float) {
    // In an attack the partner may leave its place, as a dash does; following the hero would pull
    // it back at each update.
    if (CurrentType() != FsmType::Attack) FollowHero();
    // A partner without satiety is called back, and the active partner is reset to 0. The return
    // keeps the rest of the update from feeding it or letting it speak.
    if (Saved().SatietyValue <= 0) {
        HideSelf();
        return Fire<RequestResetActivePartnerEventArgs>(0);
    }

    if (Battle::TakeTurn(CachedConsumeSatietyTimePoint, PropertiesDataRow->ConsumeSatietyCDTime)) {
        // Sends the new total rather than the loss: from 40 the request carries 39.
        Fire<RequestSetMagicBeastSatietyEventArgs>(m_resID, Saved().SatietyValue - 1);
    }
    if (Battle::TakeTurn(m_checkAutoFeedPotionTimePoint, Config().CheckAutoFeedPartnerCDTime)) ExcuteAutoFeedPotion();
    if (State().PartnerMessageStatus() && !State().IsHeroDead()) ExcuteMessage();
}

const PartnerData& PartnerBaseEntity::Saved() const { return Require(Partners::GetPartnerData(m_resID)); }

float PartnerBaseEntity::Talent(PartnerTalentType talent) const {
    return Partners::GetPartnerTalentProperties(m_resID, talent);
}

// Runs at each show and again when the difficulty changes, since both rows and the ratios depend
// on them.
void PartnerBaseEntity::FillPropertiesData() {
    const int typeId = MyData()->TypeId, difficulty = State().CurrentHeroDifficultyLevel();
    PropertiesDataRow = &Require(Tables().GetPartnerBasePropertiesDataRow(typeId));
    DifficultyLevel = &Require(Tables().GetDifficultyLevel(difficulty));

    // Set to the largest values, so that no check on the partner's own health or mana finds them
    // short.
    m_values.Hp = m_values.MaxHp = m_values.Mp = m_values.MaxMp = m_values.DefendValue =
        std::numeric_limits<int>::max();
    m_values.DodgeRatio = std::numeric_limits<float>::max();
    // The hit, critical and growth values are kept until the next fill, whereas the attack and its
    // pace are worked out at each call.
    m_values.HitRatio = Talent(PartnerTalentType::Hit) * DifficultyLevel->PartnerHitRatio;
    m_values.CriticalRatio = Talent(PartnerTalentType::Critical) * DifficultyLevel->PartnerCriticalRatio;
    m_growthValue = Talent(PartnerTalentType::Growth) * DifficultyLevel->PartnerGrowthRatio;
}

int PartnerBaseEntity::AttackValue() const {
    // All the factors multiply: a talent of 50 with ratios of 1.2, 1 and 1.1 gives 66.
    return ToInt(Talent(PartnerTalentType::Attack) * Partners::GetPartnerAttackRatio(m_resID) *
                 DifficultyLevel->PartnerAttackRatio * HeroValues::GetSoulSacrificeFireSupport());
}

float PartnerBaseEntity::AttackCDTime() const {
    const float speed = Talent(PartnerTalentType::AttackSpeed) * DifficultyLevel->PartnerAttackSpeedRatio;
    // A higher speed shortens the wait. Between 3 and 1 seconds, a speed of 0 gives 3, 0.25 gives
    // 2.5 and 1 gives 1.
    return Lerp(PropertiesDataRow->MaxAttackCDTime, PropertiesDataRow->MinAttackCDTime, speed);
}

void PartnerBaseEntity::UpdateLevel() {
    m_txtLv->SetText(Format("Lv.{0}", Saved().Level));
    m_imgUpgrade->SetFillAmount(Partners::GetPartnerUpgradePercent(m_resID));
}

void PartnerBaseEntity::UpdateUIInfo() { UIInfo->SetActive(State().PartnerInfoStatus()); }

bool PartnerBaseEntity::MeetsATownsmansName(const Rect& label) const {
    // Relies on the shape of the tree: the partner stands in a group, whose parent also holds the
    // group named NPC. Without that parent no name is met.
    const Node* entities = GetNode().Parent() ? GetNode().Parent()->Parent() : nullptr;
    if (!entities) return false;
    for (const Node* group : entities->Children()) {
        if (group->Name() != "NPC") continue;
        for (const Node* townsman : group->Children()) {
            if (!townsman->IsActive()) continue;  // and so is all below it
            const Node* name = townsman->FindDescendant("Name");
            if (name && name->IsActive() && !label.Intersection(name->ScreenRect()).IsEmpty()) return true;
        }
    }
    return false;
}

bool PartnerBaseEntity::MeetsABattleNumber(const Rect& label) const {
    // The list is a member that is cleared and filled again, so its memory is reused from frame to
    // frame.
    m_battleNumbers.clear();
    // Half the label's width plus ItemReach: for a label 80 wide, items up to 160 from its centre
    // are looked at.
    FloatingTexts(label.Center().x, label.Size().x / 2 + ItemReach, true, false, m_battleNumbers);
    return std::ranges::any_of(m_battleNumbers,
                               [&](const Rect& words) { return Overlaps(Grown(words, Clearance), label); });
}

void PartnerBaseEntity::ShowLabelsWhereReadable() {
    const Rect text = m_txtLv->GetNode().ScreenRect(), bar = m_imgUpgrade->GetNode().Parent()->ScreenRect();
    // The smallest rectangle around the level text and its progress bar, so that the two are shown
    // or hidden together.
    const Rect level{{std::min(text.min.x, bar.min.x), std::min(text.min.y, bar.min.y)},
                     {std::max(text.max.x, bar.max.x), std::max(text.max.y, bar.max.y)}};
    // Only the left and right edges of the screen count here, not its top and bottom.
    const bool readable = level.min.x >= 0 && level.max.x <= ScreenSize.x && !m_underScrollChoice;
    // In the stronghold the partner may stand before a townsman, whose name goes first; so does a number that rises
    // where the partner walks.
    UIInfo->SetAlpha(readable && !MeetsATownsmansName(level) && !MeetsABattleNumber(text) ? 1 : 0);
    // A bubble that has nothing to say, or no place to say it, is not shown; its words go on all the same.
    const bool speaking = TalkMessageCG->Alpha() > 0 && !MessageText->GetText().empty();
    // The order of the tests matters, as PlaceMessage moves the bubble: it runs only when the
    // labels are readable and there are words to show.
    m_messageCanvas->SetAlpha(readable && (!speaking || PlaceMessage()) ? 1 : 0);
}

bool PartnerBaseEntity::PlaceMessage() {
    const Affine canvas = m_messageCanvas->ToScreen();
    // Uses the size of the whole remark, measured before typing began, together with the side used
    // last.
    const BubbleRoom room{.size = m_messageSize,
                          .bottom = canvas.origin.y + TalkMessageCG->Position().y,
                          .speakerX = GetNode().ToScreen().origin.x,
                          .screenWidth = ScreenSize.x,
                          .onLeftBefore = m_messageOnLeft};
    const std::vector<Rect>& inTheWay = TextsInTheWay();
    const std::optional<BubblePlace> place = PlaceBubble(room, inTheWay);
    // Without a place the side, sprite and position all stay as they were, and the next frame
    // tries again.
    if (!place) return false;
    m_messageOnLeft = place->onLeft;
    // On the left the bubble grows from its tail leftwards as the words are typed, on the right rightwards.
    auto& image = TalkMessageCG->Require<Image>();
    image.SetSprite(place->onLeft ? m_bubbleBehind : m_bubbleAhead);
    TalkMessageCG->SetPivot({place->onLeft ? 1.f : 0.f, 0});
    // The position refers to the pivot, which is the right edge on the left side. A bubble 60 wide
    // whose left edge is at 100 is set at 160 there, and at 100 on the right side.
    const float x = place->onLeft ? place->left + m_messageSize.x : place->left;
    TalkMessageCG->SetPosition({x - canvas.origin.x, TalkMessageCG->Position().y});
    return true;
}

// Returns a member that the next call refills, so the reference must not be kept beyond that.
const std::vector<Rect>& PartnerBaseEntity::TextsInTheWay() {
    // Names and the head-up panel's texts stand still: they are looked for a few times a second, the floating items
    // at every frame.
    if (m_standingTextsAge++ % StandingTextsFrames == 0) {
        const Node* world = &GetNode();
        while (world->Parent()) world = world->Parent();
        const Node* items = MyGameEntry::MyItemObjectPool ? &MyGameEntry::MyItemObjectPool->Parent() : nullptr;
        m_standingTexts.clear();
        // Leaves out the partner's own texts, which would block its bubble, and the floating
        // items, which are gathered below at each call.
        CollectTexts(*world, &GetNode(), items, 1, m_standingTexts);
    }
    m_textsInTheWay.clear();
    // The bubble may lie on either side, so its whole width is added to the reach, not half of it.
    FloatingTexts(GetNode().ToScreen().origin.x, m_messageSize.x + ItemReach, false, true, m_textsInTheWay);
    m_textsInTheWay.insert(m_textsInTheWay.end(), m_standingTexts.begin(), m_standingTexts.end());
    return m_textsInTheWay;
}

void PartnerBaseEntity::ExcuteAutoFeedPotion() {
    if (!Valid() || !State().AutoFeedSatietyStatus()) return;
    if (Battle::IsAtOrBelow(Saved().SatietyValue, PropertiesDataRow->MaxSatiety,
                            State().AutoFeedSatietyPercentThreshold())) {
        Fire<RequestFeedPartnerSatietyPotionEventArgs>(m_resID);
    }
}

void PartnerBaseEntity::FollowHero() {
    // Sets the position outright, with no walk of its own. Without a hero the partner stays where
    // it is.
    if (const HeroBaseEntity* hero = State().Hero()) GetNode().SetWorldPosition(hero->PartnerFollowPosition());
}

// The partner picks no target: it shares the hero's, and has none once the hero is dead.
BattleObjectBaseEntity* PartnerBaseEntity::GetEnemy() const {
    const HeroBaseEntity* hero = State().Hero();
    return hero && !hero->IsDeath() ? hero->GetEnemy() : nullptr;
}

// The wait is fixed on entry, so a change of speed shows from the next pause on.
void PartnerBaseEntity::EnterBattleIdle() { SetFsm(FsmType::BattleIdle, FsmBattleIdleData{.CDTime = AttackCDTime()}); }

void PartnerBaseEntity::AnimationEventCallBack(std::string_view eventKeyName, float) {
    if (m_kind.StrikesOnEvent) StrikeOnEvent(eventKeyName);
}

void PartnerBaseEntity::OnFireCallBack(BattleObjectBaseEntity& enemy) {
    switch (m_kind.OnFire) {
        case Effect::None: return;
        case Effect::Scratch:
            // The effect hangs under the partner but must appear on the enemy, hence the
            // difference of the two points: with the enemy at x 5 and the partner at 2, the offset
            // is 3.
            return Launch<CatAttackEffectItem>(*this,
                                               enemy.EffectParent().WorldPosition() - EffectParent().WorldPosition());
        case Effect::FireBall:
            // The blow waits for the effect's callback instead of falling at launch.
            return Launch<BabyDragonAttackEffectItem>(*this, {0.8f, -0.018f}, Guarded([this] { AttackCallBack(); }));
        case Effect::Beam: return Launch<SpaceManAttackEffectItem>(*this, {1, 0.3f});
        case Effect::Carrot: return Launch<TuTuAttackEffectItem>(*this, {});
    }
}

void PartnerBaseEntity::AttackCallBack() {
    // The enemy is looked up again when the effect calls back, so the blow goes to the hero's
    // target of that moment, or to nobody.
    if (BattleObjectBaseEntity* enemy = GetEnemy()) Strike(*enemy);
}

// Draws a new wait each time, so that remarks do not come at a fixed beat. Needs the properties
// row.
void PartnerBaseEntity::RestartMessageWait() {
    CachedMessageTimePoint = Time::Now();
    CachedMessageRandomCDTime =
        Random::Range(PropertiesDataRow->MessageRandomMinCDTime, PropertiesDataRow->MessageRandomMaxCDTime);
}

void PartnerBaseEntity::ExcuteMessage() {
    // A running remark is never cut short by the next one.
    if (m_corShowMessage || !Time::HasPassed(CachedMessageTimePoint, CachedMessageRandomCDTime)) return;

    // The wait starts with the remark, not after it, so the time spent typing, reading and fading
    // counts towards it.
    RestartMessageWait();
    const int index = Random::Range(PropertiesDataRow->MessageRandomMinIndex, PropertiesDataRow->MessageRandomMaxIndex);
    ResetMessage();
    // The key is the row's prefix with the number added: "Talk" and 3 would give "Talk3".
    StartRoutine(m_corShowMessage,
                 ExcuteShowMessageAnimation(Localize(PropertiesDataRow->MessageLanguageKey + std::to_string(index))));
}

// Clears what one remark leaves for the next: its routine, words, side and search count. With
// alpha at 0 the late frame no longer looks for a place.
void PartnerBaseEntity::ResetMessage() {
    m_corShowMessage.Stop();
    MessageText->SetText("");
    TalkMessageCG->SetAlpha(0);
    m_messageOnLeft.reset();
    m_standingTextsAge = 0;
}

// Takes the text by value, because a reference to the caller's temporary would dangle after the
// first wait.
Routine PartnerBaseEntity::ExcuteShowMessageAnimation(std::string content) {
    // The bubble's place is chosen for all its words, so that it need not move as they are typed.
    MessageText->SetText(content);
    // Forces the layout now, so that the size read next is that of the whole text and not of the
    // previous one.
    TalkMessageCG->RebuildLayout();
    m_messageSize = TalkMessageCG->Size();
    MessageText->SetText("");
    TalkMessageCG->SetAlpha(1);
    int characters = 0;
    for (std::size_t end = 1; end <= content.size(); ++end) {
        // Cuts only where a character ends. At the last step content[end] is the string's
        // terminating zero, which may be read and continues nothing, so the whole text is shown.
        // For the bytes C3 A9 21, length 1 is skipped and lengths 2 and 3 are shown, which counts
        // two characters.
        if (ContinuesCharacter(content[end])) continue;
        MessageText->SetText(content.substr(0, end));
        ++characters;
        co_await WaitSeconds(TypeSeconds);
    }
    // Reading time grows with characters, not bytes: twenty of them take 1 second to type and 6 to
    // read, before the fade of 3.
    co_await WaitSeconds(characters * ReadSeconds);
    co_await Tween(FadeSeconds, [&](float percent) { TalkMessageCG->SetAlpha(1 - percent); });
}

}  // namespace orv
