#pragma once

#include "data/Enums.h"
#include "engine/Controls.h"
#include "presentation/UIEventListener.h"

namespace orv {

/// What the lines need of the form that holds them.
class SoulSacrificeLines {
public:
    /// The souls queued on all lines together.
    virtual int TotalCachedCount() const = 0;
    virtual void UpdateSoulSurplus() = 0;
    virtual void UpdateButtonStatus() = 0;

protected:
    ~SoulSacrificeLines() = default;
};

/// One perk in the soul sacrifice form; see the widget SoulSacrificeLine. A tap queues a soul towards the perk's next
/// level, and holding queues more. Nothing is spent until the form, the nearest SoulSacrificeLines above, confirms.
class SoulSacrificeItem : public Behaviour {
public:
    /// Empties the queue.
    void SetData(SoulSacrificeType sacrifice);
    void UpdateUIData();

    SoulSacrificeType Sacrifice() const { return m_sacrifice; }
    int CachedCount() const { return m_cachedCount; }

    BIND_MEMBERS(Behaviour, m_imgIcon, m_txtName, m_txtSacrifice, m_goSacrificeButton, m_uel)

private:
    void OnCreated() override;
    bool QueueSoul();
    Routine Excute();

    Image* m_imgIcon{};
    Text *m_txtName{}, *m_txtSacrifice{};
    Node* m_goSacrificeButton{};
    UIEventListener* m_uel{};
    SoulSacrificeType m_sacrifice = SoulSacrificeType::Null;
    int m_cachedCount = 0;
    RoutineHandle m_corRepeat;
};

}  // namespace orv
