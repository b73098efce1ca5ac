/*
 * Preloads the item templates and sprite atlases once the game data is ready, then announces that
 * the assets can be used. Every load goes through Preload, which counts those still pending; the
 * last to arrive queues GameAssetsIsReadyEventArgs. The loads fill AllAssetsDict and AllSprite as
 * they run, so both are complete only when that event comes.
 */
#include "shell/AssetsComponent.h"

#include "common/MyGameEntry.h"
#include "engine/Binder.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "events/FlowEvents.h"
#include "framework/ResourceComponent.h"

namespace orv {
namespace {

// Being in this list also decides the folder in TemplateOf, so an interface item left out would be
// looked for among the world items.
constexpr const char* InterfaceItems[] = {"UIItem",        "ResIconItem",   "ResSlotItem",    "MessageItem",
                                          "DealerResItem", "FishArrowItem", "TextDamageItem", "MadeItem"};

constexpr const char* WorldItems[] = {
    "HitEffectItem",
    "DamageEffectItem",
    "DamageTextItem",
    "MissTextItem",
    "ObjectBuffHeadIconItem",
    "BuffStatusItem",
    "SoulItem",
    "ScrollItem",
    "CatAttackEffectItem",
    "SpaceManAttackEffectItem",
    "BabyDragonAttackEffectItem",
    "TuTuAttackEffectItem",
    "HeroSkillEffectItem",
    "BuffEffectItem",
    "SleepItem",
    "GoldItem",
    "MasterFireBallEffectItem",
    "MasterSkyFireEffectItem",
};

/// No two of their sprites may share a name.
constexpr const char* AllSpriteAtlas[] = {"Equipment", "Potion", "Gem", "GeneralRes", "ObjectBuff", "Skill"};

}  // namespace

REGISTER_BEHAVIOUR(AssetsComponent);

// "UIItem" gives "Assets/GameMain/UI/UIItems/UIItem.xml" and "GoldItem" gives
// "Assets/GameMain/Items/GoldItem.xml". A kind in neither list is also given the Items folder.
std::string AssetsComponent::TemplateOf(std::string_view kind) {
    return Format("Assets/GameMain/{0}/{1}.xml", Contains(InterfaceItems, kind) ? "UI/UIItems" : "Items", kind);
}

void AssetsComponent::OnStart() { Subscribe<ReadyInitGameDataEventArgs>(&AssetsComponent::InitAllData); }

void AssetsComponent::InitAllData() {
    // These loops ask for 8 + 18 + 6 = 32 loads, and the ready event belongs to the last of them.
    for (const char* kind : InterfaceItems) PreloadTemplate(TemplateOf(kind));
    for (const char* kind : WorldItems) PreloadTemplate(TemplateOf(kind));
    for (const char* name : AllSpriteAtlas) PreloadAtlas(name);
}

void AssetsComponent::Preload(std::function<void()> load) {
    // Counted before the load is requested, so that an arrival can never take the count below
    // zero.
    ++m_pendingCount;
    const auto arrived = [this] {
        if (--m_pendingCount == 0) FireQueued<GameAssetsIsReadyEventArgs>();
    };
    // The failure callback only writes an error line and leaves the count alone; it is `arrived`
    // that lowers it.
    MyGameEntry::Resource->Load(std::move(load), arrived,
                                [](const std::string& errorMessage) { EngineLog::Error("{0}", errorMessage); });
}

void AssetsComponent::PreloadTemplate(const std::string& path) {
    Preload([this, path] {
        Templates::Preload(path);
        // Entered after the preload, so a path in the set is one whose template has been loaded.
        AllAssetsDict.insert(path);
        EngineLog::Info("{0}", path);
    });
}

void AssetsComponent::PreloadAtlas(const char* name) {
    // The bare pointer may outlive this call because the names are string literals; the template
    // paths are temporary strings and are captured by copy.
    Preload([this, name] {
        const auto atlas = Atlas::Load(name);
        // Inserting does not replace an entry that is already there, so for a shared sprite name
        // the atlas loaded first would win.
        AllSprite.insert(atlas->Sprites.begin(), atlas->Sprites.end());
    });
}

}  // namespace orv
