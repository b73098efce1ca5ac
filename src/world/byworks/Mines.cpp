/*
 * Keeps one mine in play: the spawner picks it, lets it wait, sinks it and replaces it once it has
 * burst. A mine knows only its own explosion and reports the end through a callback, which the
 * spawner sets for its whole set. The exploded flag is shared by both sides: it blocks a second
 * hit, holds the mine still while it bursts, and tells the spawner when a replacement is due.
 */
#include "engine/Random.h"
#include "engine/Time.h"
#include "events/SideJobEvents.h"
#include "framework/EventBus.h"
#include "state/Access.h"
#include "world/byworks/AquanautPlayer.h"

namespace orv {
namespace {

/// A mine that bursts when the diver touches it, and wears the suit.
class MineBase : public Behaviour {
public:
    BIND_MEMBERS(Behaviour, m_sps, m_sprOrigin, m_minDamage, m_maxDamage, m_img)

    std::function<void()> DOnExplosionCallBack;

    bool IsExploded() const { return m_isExplode; }
    bool IsExploding() const { return m_explosion.IsRunning(); }

    void ResetData() {
        m_isExplode = false;
        m_img->SetSprite(m_sprOrigin);
    }

private:
    void OnCreated() override {
        GetNode().Require<Collider>().Entered.Add([this](Collider& other) {
            // The sea also shows behind the lock, where nobody can dodge.
            if (m_isExplode || !AquanautPlayer::Of(other) || !State().IsDeblockBywork()) return;
            StartRoutine(m_explosion, Explode());
            Fire<RequestConsumeDivingdeDurabilityEventArgs>(Random::Range(m_minDamage, m_maxDamage));
        });
    }

    // Each sprite stands for 0.1 seconds, so five take half a second. The flag stays set
    // afterwards until ResetData clears it.
    Routine Explode() {
        constexpr float FrameTime = 0.1f;
        m_isExplode = true;
        for (const Sprite& frame : m_sps) {
            m_img->SetSprite(frame);
            co_await WaitSeconds(FrameTime);
        }
        // Must have been set by now, as calling an empty std::function throws.
        DOnExplosionCallBack();
    }

    std::vector<Sprite> m_sps;
    Sprite m_sprOrigin;
    float m_minDamage = 0.1f, m_maxDamage = 0.3f;
    Image* m_img{};
    bool m_isExplode = false;
    RoutineHandle m_explosion;
};

/// Sinks one of its mines at a time to a random place, where it stays until it is touched.
class MineSpawner : public Behaviour {
public:
    BIND_MEMBERS(Behaviour, m_allMineSet, m_randomHorizontalDistance, m_minRandomHeight, m_maxRandomHeight,
                 m_minRandomDelayTime, m_maxRandomDelayTime, m_dropSpeed)

private:
    void OnStart() override {
        // Every mine gets the callback before the first is spawned, since any of them may be
        // drawn.
        for (MineBase* mine : m_allMineSet) mine->DOnExplosionCallBack = [this] { RandomSpawn(); };
        RandomSpawn();
    }

    void OnFrame() override {
        // Hiding the panel cuts an explosion short, and with it the call for the next mine.
        if (m_mine->IsExploded() && !m_mine->IsExploding()) RandomSpawn();
        // Still bursting: it neither waits nor sinks.
        if (m_mine->IsExploded()) return;
        if (m_currentWaitTime > 0) {
            m_currentWaitTime = Time::CountDown(m_currentWaitTime, Time::DeltaTime());
            return;
        }
        // The depth is summed without a sign and gets the height's sign back below. With a height
        // of -300 and a speed of 100, the mine is at -100 after one second and rests at -300 from
        // the third.
        m_sunk = std::min(m_sunk + m_dropSpeed * Time::DeltaTime(), std::abs(m_currenttHeight));
        m_mine->GetNode().SetPosition({m_mine->GetNode().Position().x, std::copysign(m_sunk, m_currenttHeight)});
    }

    void RandomSpawn() {
        for (MineBase* mine : m_allMineSet) {
            mine->ResetData();
            mine->SetActive(false);
        }
        // The mine that has just burst can be drawn again, as all of them were reset above.
        m_mine = At(m_allMineSet, Random::Range(0, Count(m_allMineSet)));
        m_mine->SetActive(true);
        m_currentWaitTime = Random::Range(m_minRandomDelayTime, m_maxRandomDelayTime);
        m_currenttHeight = Random::Range(m_minRandomHeight, m_maxRandomHeight);
        m_mine->GetNode().SetPosition({Random::Range(-m_randomHorizontalDistance, m_randomHorizontalDistance), 0});
        m_sunk = 0;
    }

    std::vector<MineBase*> m_allMineSet;
    float m_randomHorizontalDistance = 0, m_minRandomHeight = 0, m_maxRandomHeight = 0;
    float m_minRandomDelayTime = 0, m_maxRandomDelayTime = 0, m_dropSpeed = 0;
    MineBase* m_mine{};
    double m_currentWaitTime = 0;
    float m_currenttHeight = 0, m_sunk = 0;
};

REGISTER_BEHAVIOUR(MineBase);
REGISTER_BEHAVIOUR(MineSpawner);

}  // namespace
}  // namespace orv
