#pragma once

#include "engine/Collider.h"
#include "world/events/RandomEventOf.h"

namespace orv {

/// An event that lies in the hero's way. Unless it has been paid for, it is trodden on, once, as the hero walks on.
template <class Settings>
class ObstacleEvent : public RandomEventOf<Settings> {
public:
    using RandomEventOf<Settings>::RandomEventOf;

protected:
    virtual void OnTroddenOn() = 0;

private:
    BIND_MEMBERS(RandomEventOf<Settings>, m_cl)

    void OnInit(const UserData& userData) override {
        RandomEventOf<Settings>::OnInit(userData);
        m_cl->Entered.Add([this](Collider& other) {
            if (other.GetNode().Tag() == "Player" && std::exchange(m_excuteDamage, false)) OnTroddenOn();
        });
    }

    void Prepare() override { m_excuteDamage = true; }

    bool Pay() override {
        if (!RandomEventOf<Settings>::Pay()) return false;
        m_excuteDamage = false;
        return true;
    }

    Collider* m_cl{};
    /// Still in the way: neither paid for nor trodden on.
    bool m_excuteDamage = false;
};

}  // namespace orv
