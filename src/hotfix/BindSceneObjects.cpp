#include "engine/Stage.h"
#include "hotfix/HotFixUGuiForm.h"
#include "hotfix/ScriptBindings.h"
#include "hotfix/ScriptCall.h"

namespace orv {

template <class T>
struct Script::Form<ReferenseBox<T>> {
    static void Push(lua_State* lua, const ReferenseBox<T>& box) {
        lua_newtable(lua);
        SetField(lua, "m_name", box.m_name);
        SetField(lua, "Target", box.Target);
    }
};

namespace {

using Script::Library;

const HotFixUITools& ToolsOf(const Node& node) {
    if (const auto* form = node.Get<HotFixUGuiForm>()) return form->m_hotFixUITools;
    return node.Require<HotFixUIToolBox>().MyHotFixUITools;
}

void BindNodes(Library& methods) {
    methods.Add("Name", [](Node& node) { return node.Name(); })
        .Add("Find", [](Node& node, const std::string& name) { return node.FindDescendant(name); })
        .Add("IsActive", [](Node& node) { return node.IsActive(); })
        .Add("SetActive", [](Node& node, bool active) { node.SetActive(active); })
        .Add("Position", [](Node& node) { return node.Position(); })
        .Add("SetPosition", [](Node& node, Vec2 position) { node.SetPosition(position); })
        .Add("SetScale", [](Node& node, Vec2 scale) { node.SetScale(scale); })
        .Add("SetRotation", [](Node& node, float degrees) { node.SetRotation(degrees); })
        .Add("SetAlpha", [](Node& node, float alpha) { node.SetAlpha(alpha); });
}

void BindControls(Library& methods) {
    using Clicked = std::function<void()>;
    using Changed = std::function<void(float)>;
    methods
        .Add("GetText",
             [](Node& node) {
                 const auto* field = node.Get<InputField>();
                 return field ? field->GetText() : node.Require<Text>().GetText();
             })
        .Add("SetText",
             [](Node& node, const std::string& text) {
                 auto* field = node.Get<InputField>();
                 field ? field->SetText(text) : node.Require<Text>().SetText(text);
             })
        .Add("SetSprite", [](Image& image, Sprite sprite) { image.SetSprite(sprite); })
        .Add("SetInteractable", [](Control& control, bool on) { control.SetInteractable(on); })
        .Add("OnClick", [](Button& button, Clicked listener) { button.Clicked.Add(listener); })
        .Add("IsOn", [](Toggle& toggle) { return toggle.IsOn(); })
        .Add("SetOn", [](Toggle& toggle, bool on) { toggle.SetOn(on); })
        .Add("Value", [](Slider& slider) { return slider.Value(); })
        .Add("SetValue", [](Slider& slider, float value) { slider.SetValue(value); })
        .Add("OnValueChanged", [](Slider& slider, Changed listener) { slider.ValueChanged.Add(listener); })
        .Add("ScrollTo", [](ScrollView& view, float value) { view.SetValue(value); })
        .Add("SetOptions", [](Dropdown& list, std::vector<std::string> options) { list.SetOptions(options); })
        .Add("Choice", [](Dropdown& list) { return list.Value(); })
        .Add("Close", [](UGuiForm& form, bool ignoreFade) { form.Close(ignoreFade); })
        .Add("OnHotfixInit", [](HotFixUGuiForm& form, const std::string& typeName, const UserData& userData) {
            form.OnHotfixInit(typeName, userData);
        });
}

}  // namespace

void BindSceneObjects(lua_State* lua) {
    Library(lua, "Stage")
        .Add("Screen", [] { return &Stage::Current().Screen(); })
        .Add("World", [] { return &Stage::Current().World(); })
        .Add("LoadSprite", [](const std::string& name) { return Sprite::Load(name); });

    Library methods = Library::Methods(lua);
    BindNodes(methods);
    BindControls(methods);

    Library lookups(lua, "HotFixUITools");
    HotFixUITools::ForEachList([&](const char*, const char* lookup, auto list) {
        lookups.Add(lookup, [list](Node& owner, const std::string& name) {
            return HotFixUITools::GetUIByName(ToolsOf(owner).*list, name);
        });
    });
}

}  // namespace orv
