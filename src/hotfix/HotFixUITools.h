// Named references to controls, for scripts, which have no members that a template could fill:
//
//     <Data member="m_buttonList" m_name="ok" Target="NodeName"/>
#pragma once

#include "engine/Controls.h"
#include "engine/controls/Dropdown.h"
#include "engine/controls/InputField.h"
#include "engine/controls/ScrollView.h"
#include "engine/controls/Slider.h"

namespace orv {

struct UIToolBase {
    /// A free description.
    std::string m_lable;
    /// What it is looked up by.
    std::string m_name;
};

template <class T>
struct ReferenseBox : UIToolBase {
    T Target;
};

// Every node has a place, a rectangle, an order and an opacity, and every picture is a sprite.
using SceneObjectReferenseBox = ReferenseBox<Handle<Node>>;
using TransformReferenseBox = ReferenseBox<Handle<Node>>;
using RectTransformReferenseBox = ReferenseBox<Handle<Node>>;
using CanvasReferenseBox = ReferenseBox<Handle<Node>>;
using CanvasGroupReferenseBox = ReferenseBox<Handle<Node>>;
using ButtonReferenseBox = ReferenseBox<Handle<Button>>;
using ToggleReferenseBox = ReferenseBox<Handle<Toggle>>;
using TextReferenseBox = ReferenseBox<Handle<Text>>;
using ImageReferenseBox = ReferenseBox<Handle<Image>>;
using RawImageReferenseBox = ReferenseBox<Handle<Image>>;
using SpriteReferenseBox = ReferenseBox<Sprite>;
using TextureReferenseBox = ReferenseBox<Sprite>;
using Texture2DReferenseBox = ReferenseBox<Sprite>;
using SliderReferenseBox = ReferenseBox<Handle<Slider>>;
using ScrollbarReferenseBox = ReferenseBox<Handle<Slider>>;
using InputFieldReferenseBox = ReferenseBox<Handle<InputField>>;
using ScrollRectReferenseBox = ReferenseBox<Handle<ScrollView>>;
using DropdownReferenseBox = ReferenseBox<Handle<Dropdown>>;

/// Each kind of box with its list and its lookup.
#define HOTFIX_UI_LISTS(LIST)                                        \
    LIST(SceneObjectReferenseBox, m_sceneObjectList, GetSceneObject) \
    LIST(TransformReferenseBox, m_tfList, GetTransfrom)              \
    LIST(RectTransformReferenseBox, m_rectfList, GetRectransform)    \
    LIST(ButtonReferenseBox, m_buttonList, GetButton)                \
    LIST(ToggleReferenseBox, m_toggleList, GetToggle)                \
    LIST(TextReferenseBox, m_textList, GetText)                      \
    LIST(ImageReferenseBox, m_imageList, GetImage)                   \
    LIST(RawImageReferenseBox, m_rawImageList, GetRawImage)          \
    LIST(TextureReferenseBox, m_textureList, GetTexture)             \
    LIST(Texture2DReferenseBox, m_texture2DList, GetTexture2D)       \
    LIST(SliderReferenseBox, m_sliderList, GetSlider)                \
    LIST(InputFieldReferenseBox, m_inputFieldList, GetInputField)    \
    LIST(ScrollbarReferenseBox, m_scrollbarList, GetScrollBar)       \
    LIST(ScrollRectReferenseBox, m_scrollRectList, GetScrollRect)    \
    LIST(DropdownReferenseBox, m_dropdownList, GetDropDown)          \
    LIST(CanvasReferenseBox, m_canvasList, GetCanvas)                \
    LIST(CanvasGroupReferenseBox, m_canvasgroupList, GetCanvasGroup)

struct HotFixUITools {
    /// The first box of exactly that name, or null.
    template <class Box>
    static const Box* GetUIByName(const std::vector<Box>& list, std::string_view name) {
        const auto found = std::ranges::find(list, name, &UIToolBase::m_name);
        return found == list.end() ? nullptr : &*found;
    }

// Kept though nothing calls these lookups: scripts reach these names through the binding, which searches itself.
#define DECLARE_LIST(Box, list, Lookup) \
    std::vector<Box> list;              \
    const Box* Lookup(std::string_view name) const { return GetUIByName(list, name); }
    HOTFIX_UI_LISTS(DECLARE_LIST)
#undef DECLARE_LIST

    /// Calls `visit(name of the list, name of its lookup, pointer to the list)`.
    static void ForEachList(auto visit) {
#define VISIT_LIST(Box, list, Lookup) visit(#list, #Lookup, &HotFixUITools::list);
        HOTFIX_UI_LISTS(VISIT_LIST)
#undef VISIT_LIST
    }

    void Bind(Binder& binder);
};

#undef HOTFIX_UI_LISTS

/// Carries boxes on any node.
class HotFixUIToolBox : public Behaviour {
public:
    void Bind(Binder& binder) override { MyHotFixUITools.Bind(binder); }

    HotFixUITools MyHotFixUITools;
};

}  // namespace orv
