// Notices for the box widgets and for the reward and town forms.
#pragma once

#include <cstdint>
#include <functional>

#include "data/Enums.h"
#include "framework/Event.h"

namespace orv {

// Box widgets. Only the widget of the named part or number reacts.

/// The box plays its opening and passes its part to both callbacks.
struct AllowOpenPartBoxEventArgs : Event<AllowOpenPartBoxEventArgs> {
    EquipPartType Part{};
    std::function<void(EquipPartType)> StartOpenCallBack{};
    std::function<void(EquipPartType)> EndOpenCallBack{};
};

/// The box plays its opening and passes its number to both callbacks.
struct AllowOpenTimeBoxEventArgs : Event<AllowOpenTimeBoxEventArgs> {
    int Number{};
    std::function<void(int)> StartOpenCallBack{};
    std::function<void(int)> EndOpenCallBack{};
};

struct RequestClosePartBoxEventArgs : Event<RequestClosePartBoxEventArgs> {
    EquipPartType Part{};
};

struct RequestCloseTimeBoxEventArgs : Event<RequestCloseTimeBoxEventArgs> {
    int Number{};
};

struct RequestUpdatePartBoxPriceEventArgs : Event<RequestUpdatePartBoxPriceEventArgs> {
    EquipPartType Part{};
};

struct RequestUpdateAllPartBoxPriceEventArgs : Event<RequestUpdateAllPartBoxPriceEventArgs> {};
struct EnableFreeBoxSuccessEventArgs : Event<EnableFreeBoxSuccessEventArgs> {};
struct CachedOpenBoxCountChangedEventArgs : Event<CachedOpenBoxCountChangedEventArgs> {};
struct ShopMultiOpenStatusChangedEventArgs : Event<ShopMultiOpenStatusChangedEventArgs> {};
struct UpgradeBoxShopLevelSuccessEventArgs : Event<UpgradeBoxShopLevelSuccessEventArgs> {};

// Reward and town forms.

struct SignInSuccessEventArgs : Event<SignInSuccessEventArgs> {};
struct ScrollFavourChangedEventArgs : Event<ScrollFavourChangedEventArgs> {};
struct SellResSuccessEventArgs : Event<SellResSuccessEventArgs> {};
struct OpenGroceriesUIFormSuccessEventArgs : Event<OpenGroceriesUIFormSuccessEventArgs> {};
struct CloseGroceriesUIFormSuccessEventArgs : Event<CloseGroceriesUIFormSuccessEventArgs> {};

/// UIFormID is the count picker's serial id.
struct OpenSetCountUIFormSuccessEventArgs : Event<OpenSetCountUIFormSuccessEventArgs> {
    int UIFormID{};
};

struct CloseSetCountUIFormSuccessEventArgs : Event<CloseSetCountUIFormSuccessEventArgs> {
    int UIFormID{};
};

struct RequestSetGeneralResStatusEventArgs : Event<RequestSetGeneralResStatusEventArgs> {
    std::int64_t GeneralResID{};
};

}  // namespace orv
