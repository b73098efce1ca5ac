#include "common/MyGameEntry.h"
#include "hotfix/ScriptBindings.h"
#include "hotfix/ScriptCall.h"
#include "presentation/UIAnimationComponent.h"

namespace orv {

/// What the callbacks of an animation get.
template <>
struct Script::Form<AnimationBase> {
    static void Push(lua_State* lua, const AnimationBase& animation) {
        lua_newtable(lua);
        SetField(lua, "ID", animation.ID);
        SetField(lua, "Percent", animation.Percent);
        SetField(lua, "Status", animation.Status);
    }
};

// What a script may see and set of a fade.
BOOST_DESCRIBE_STRUCT(FadeData, (), (FadeValue, Speed, Mode, Count, Run, Pause))

namespace {

using FadeHandle = std::shared_ptr<FadeData>;

/// The arguments of Play.
enum { TypeIndex = 1, TargetIndex, OptionsIndex };

template <class T>
T Option(lua_State* lua, const char* name, T value = {}) {
    Script::ReadField(lua, OptionsIndex, name, value);
    return value;
}

template <class Data>
std::shared_ptr<Data> Make(lua_State* lua, auto... frames) {
    return std::make_shared<Data>(MyGameEntry::MyUIAnimation->GenericAnimationID(),
                                  &Script::Read<Node>(lua, TargetIndex), Option<UIAnimationMode>(lua, "Mode"),
                                  Option<bool>(lua, "ResumeDataByStop"), frames...);
}

/// The keyframes come under the name of their kind, as PositionList, or under the common name TList.
template <class Data>
std::shared_ptr<AnimationBase> MakeKeyframes(lua_State* lua, const char* listName) {
    auto keyframes = Option<decltype(Data::TList)>(lua, "TList");
    Script::ReadField(lua, OptionsIndex, listName, keyframes);
    return Make<Data>(lua, std::move(keyframes), Option<std::vector<float>>(lua, "TimeList"));
}

std::shared_ptr<AnimationBase> MakeSprites(lua_State* lua) {
    const auto data = Make<SpriteAnimationData>(lua, Option<std::vector<Sprite>>(lua, "SpriteList"));
    data->Speed = Option(lua, "Speed", data->Speed);
    data->SetNativeSize = Option(lua, "SetNativeSize", data->SetNativeSize);
    return data;
}

int Play(lua_State* lua) {
    using enum UIAnimationType;
    static const std::map<UIAnimationType, std::shared_ptr<AnimationBase> (*)(lua_State*)> makers{
        {Position, [](lua_State* lua) { return MakeKeyframes<PositionAnimationData>(lua, "PositionList"); }},
        {Rotation, [](lua_State* lua) { return MakeKeyframes<RotationAnimationData>(lua, "RotationList"); }},
        {Scale, [](lua_State* lua) { return MakeKeyframes<ScaleAnimationData>(lua, "ScaleList"); }},
        {Fade, [](lua_State* lua) { return MakeKeyframes<FadeAnimationData>(lua, "FadeList"); }},
        {UISprite, MakeSprites},
        {UIAnimationType::SpriteRenderer, MakeSprites},
    };
    const auto type = Script::Read<UIAnimationType>(lua, TypeIndex);
    const std::shared_ptr<AnimationBase> data = At(makers, type)(lua);
    data->Type = type;
    data->Count = Option(lua, "Count", data->Count);
    data->TimerScale = Option(lua, "TimerScale", data->TimerScale);
    for (const auto& [name, callback] : {std::pair{"DOnStart", &data->DOnStart},
                                         {"DOnPlaying", &data->DOnPlaying},
                                         {"DOnPause", &data->DOnPause},
                                         {"DOnResume", &data->DOnResume},
                                         {"DOnStop", &data->DOnStop},
                                         {"DOnEnd", &data->DOnEnd}}) {
        Script::ReadField(lua, OptionsIndex, name, *callback);
    }
    MyGameEntry::MyUIAnimation->PlayUITransformAnimation(data);
    Script::Push(lua, data->ID);
    return 1;
}

void SetPause(std::uint64_t id, bool pause) {
    if (const auto data = MyGameEntry::MyUIAnimation->GetUIAnimationData(id)) data->Pause = pause;
}

FadeHandle StartFade(const FadeData& options) {
    const auto fade = std::make_shared<FadeData>(options);
    MyGameEntry::MyUIAnimation->StartFade(fade);
    return fade;
}

/// Takes the fade and a table of the members to change.
int ChangeFade(lua_State* lua) {
    const auto fade = Script::Read<FadeHandle>(lua, 1);
    ForEachField(*fade, [lua](const char* name, auto& field) { Script::ReadField(lua, 2, name, field); });
    return 0;
}

}  // namespace

void BindAnimations(lua_State* lua) {
    Script::Library(lua, "MyGameEntry.MyUIAnimation")
        .AddRaw("Play", Play)
        .Add("SetPause", SetPause)
        .Add("StopUIAnimation", &UIAnimationComponent::StopUIAnimation)
        .Add("StartFade", StartFade)
        .Add("GetFade", [](const FadeHandle& fade) { return *fade; })
        .AddRaw("ChangeFade", ChangeFade)
        .Add("FadeWindow", &UIAnimationComponent::StartExcuteOpenOrCloseWhindowFade);
}

}  // namespace orv
