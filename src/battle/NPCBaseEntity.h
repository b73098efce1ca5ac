#pragma once

#include <cstdint>
#include <string_view>

#include "battle/FrameAnimation.h"
#include "data/ObjectBaseEntity.h"

namespace orv {

/// A form; its members are in UIFormId.h, which only the code that names one needs.
enum class UIFormId : std::uint8_t;

struct NPCKind {
    std::string_view LogicName;
    UIFormId Form{};
    UserData (*MakeFormData)(){};
    /// The sound it greets the hero with, if any.
    std::string_view Greeting{};
};

/// A town character, who opens a form when tapped.
class NPCBaseEntity : public ObjectBaseEntity {
public:
    explicit NPCBaseEntity(const NPCKind& kind) : m_kind(kind) {}

    SpriteAnimationController& MyAnimation() const { return *m_animation; }

private:
    void OnInit(const UserData& userData) override;
    void OnShow(const UserData& userData) override;
    void OnHide(bool isShutdown, const UserData& userData) override;
    bool IsFormOpen() const;
    void OnClickedButton();
    void OnStoreHouseActiveStatusChangedEvent();

    const NPCKind& m_kind;
    SpriteAnimationController* m_animation = nullptr;
};

}  // namespace orv
