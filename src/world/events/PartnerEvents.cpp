// Meetings that may end with a new partner.
#include "world/events/RandomEventOf.h"

namespace orv {
namespace {

// The type drawn in Prepare picks the idle animation, the cat that is fed and the sleeping
// animation, so all three agree for the whole show.
class StrayCat : public RandomEventOf<MapRandomEvent_6> {
public:
    using RandomEventOf::RandomEventOf;

private:
    void Prepare() override {
        m_partnerTypeID = At(m_settings.PartnerIDSet, Random::Range(0, Count(m_settings.PartnerIDSet)));
        // The traits leave Idle at Still, so OnShow plays nothing itself and the typed animation
        // is started here.
        MyAnimation->Play(Format("Idle_{0}", m_partnerTypeID), true, true);
    }

    std::string Content() override { return Words("Content", Prices::RandomEvent(Number()).Items.Count); }

    // FeedStray has three answers. Without a value the cat was not fed, and the outcome must not
    // follow; false means fed but not joined, true means joined. Both of the latter count as paid.
    bool Pay() override {
        m_joined = RandomEvents::FeedStray(m_partnerTypeID);
        return m_joined.has_value();
    }

    Routine Outcome() override {
        // Holds a value here, since Outcome runs only after Pay has returned true.
        if (*m_joined) {
            Report(Words("Message_0"));
            co_await FadeOut();
        } else {
            MyAnimation->Play(Format("Sleep_{0}", m_partnerTypeID), true, false);
            Report(Words("Message_1"));
        }
    }

    int m_partnerTypeID{};
    /// Whether the fed cat joined the hero.
    std::optional<bool> m_joined;
};

class Egg : public RandomEventOf<MapRandomEvent_31> {
public:
    using RandomEventOf::RandomEventOf;

private:
    BIND_MEMBERS(RandomEventOf, PartnerSet, RandomObject)

    void Prepare() override {
        // Undoes the raised, shrunken pose that Outcome leaves behind. The contents are hidden
        // too, as any child may still be active from an earlier show.
        PoseBody(0.8f, 1);
        for (const Node* contents : {PartnerSet, RandomObject}) {
            for (Node* thing : contents->Children()) thing->SetActive(false);
        }
    }

    void PoseBody(float height, float scale) {
        MyAnimation->GetNode().SetPosition({0, height});
        MyAnimation->GetNode().SetScale(scale);
    }

    Routine Outcome() override {
        PoseBody(1.5f, 0.6f);
        // Comes before the first wait, so the node is finished even if hiding the event cuts the
        // animation short.
        FinishNode();
        // The hatching is decided only once the shell opens, or once the animation ends without
        // that cue.
        co_await PlayUntil("Enable", "Open");
        if (const std::optional<int> partnerTypeID = RandomEvents::HatchEgg()) {
            co_await ShowPartner(*partnerTypeID);
        } else {
            co_await ShowRandomObject();
        }
    }

    /// The partner has joined the hero.
    Routine ShowPartner(int partnerTypeID) {
        Report(Words("Message", Localize(Tables().GetEntity(partnerTypeID)->LanguageName)));
        Node& partner = PartnerSet->Child(ToText(partnerTypeID));
        co_await Reveal(&partner);
        co_await WaitSeconds(1);
        // The partner fades away again, whereas a random object stays visible.
        co_await Tween(FadeSeconds, [&](float progress) { partner.SetAlpha(1 - progress); });
    }

    Routine ShowRandomObject() {
        // One index picks both text and child: 2 gives "Message_2" and the child named "2".
        const int index = Random::Range(0, m_settings.MaxRandomObejctCount);
        Report(Words(Format("Message_{0}", index)));
        Node& object = RandomObject->Child(ToText(index));
        co_await Reveal(&object);
    }

    // Crossfades the thing with the event's name: at progress 0.25 their alphas are 0.25 and 0.75.
    Routine Reveal(Node* thing) {
        thing->SetActive(true);
        co_await Tween(FadeSeconds, [&](float progress) {
            thing->SetAlpha(progress);
            m_txtName->SetAlpha(1 - progress);
        });
    }

    /// Their children are named by partner type, and by index.
    Node *PartnerSet{}, *RandomObject{};
};

using enum RandomEventTraits::IdleMode;
using Set = MapRandomEventSet;

// The cat's node is finished at show, so its Outcome has no FinishNode call; the egg makes its
// own.
[[maybe_unused]] const bool s_events[] = {
    RegisterRandomEvent<StrayCat>("RandomEvent_6_Entity", {.FinishedAtShow = true}, &Set::m_randomEvent_6),
    RegisterRandomEvent<Egg>("RandomEvent_31_Entity", {IdleLoop}, &Set::m_randomEvent_31),
};

}  // namespace
}  // namespace orv
