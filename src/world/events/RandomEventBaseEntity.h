#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/ObjectBaseEntity.h"
#include "engine/Binder.h"
#include "engine/Controls.h"
#include "framework/Localize.h"

namespace orv {

class RandomEventCommonUIForm;
class SpriteAnimationController;

/// How an event presents itself.
struct RandomEventTraits {
    enum IdleMode { Still, IdleOnce, IdleLoop };

    IdleMode Idle = Still;
    /// The dialog has one button and no way to refuse.
    bool ConfirmOnly = false;
    bool FinishedAtShow = false;
};

/// The one mechanism behind all random events. A tap opens the dialog with Content; agreeing tries to Pay, locks the
/// event and the dialog, plays the Outcome, and then closes the dialog. Hiding the event ends all that at once.
class RandomEventBaseEntity : public ObjectBaseEntity {
public:
    explicit RandomEventBaseEntity(const RandomEventTraits& traits) : m_traits(traits) {}

    void Bind(Binder& binder) override;

protected:
    /// At each show: resets what the last one left, and draws what this one needs.
    virtual void Prepare() {}
    /// Asked anew at each tap.
    virtual std::string Content() = 0;
    /// Answers false, having told the player why, when the outcome must not follow. Nothing is paid then.
    virtual bool Pay() = 0;
    virtual Routine Outcome() = 0;
    virtual void OnClickedSelectButton();

    void OnInit(const UserData& userData) override;

    /// The text of the key "RandomEvent_<number>_<name>".
    std::string Words(std::string_view name, const auto&... arguments) const {
        return Localize(Format("RandomEvent_{0}_{1}", Number(), name), arguments...);
    }
    static void Report(std::string message);
    static void FinishNode();
    void CloseDialog();

    /// From 1 to 36.
    int Number() const { return MyData()->TypeId - 50000; }

    /// Plays the body's animation once, and goes on at its frame event `cue`.
    Routine PlayUntil(std::string animation, std::string cue);
    /// Plays the buff effect on the hero, and goes on when it has ended.
    Routine PlayBuffEffect(Color color);
    /// Fades the body, the name and maybe one thing more. The event stays, invisible, until the node is left.
    Routine FadeOut(Graphic* also = nullptr);

    static constexpr float FadeSeconds = 0.5f;

    SpriteAnimationController* MyAnimation{};
    Text* m_txtName{};
    Button* m_btnSelect{};

private:
    void OnShow(const UserData& userData) final;
    void OnHide(bool isShutdown, const UserData& userData) final;
    void FillData();
    void OnSelectAgreeCallBack(RandomEventCommonUIForm& uiform);
    Routine PlayOutcome();

    const RandomEventTraits m_traits;
    /// The serial id of the dialog, which others may close too.
    std::optional<int> m_uiform;
    /// What the outcome waits for has happened.
    bool m_cued = false;
};

}  // namespace orv
