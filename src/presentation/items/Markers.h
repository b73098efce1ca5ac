// What marks a drop on the map, and a line of the message log.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Controls.h"
#include "presentation/ItemBase.h"

namespace orv {

/// Fades in, stays, fades out and goes back. It only shows a gain that is booked already.
class DropMarkerItem : public ItemBase {
public:
    void SetData(UnspawnCallBack onUnspawnCallBack = {});

    BIND_MEMBERS(ItemBase, m_fadeTime, m_delayHideTime, m_hideFadeTime)

private:
    Routine ExcuteDelayTime();

    float m_fadeTime = 0.3f, m_delayHideTime = 1, m_hideFadeTime = 0.3f;
    RoutineHandle m_corDelayTime;
};

class SoulItem : public DropMarkerItem {};
class ScrollItem : public DropMarkerItem {};

class GoldItem : public DropMarkerItem {
public:
    void SetData(std::int64_t gold, UnspawnCallBack onUnspawnCallBack = {});

    BIND_MEMBERS(DropMarkerItem, m_txtMeshGold)

private:
    Text* m_txtMeshGold{};
};

/// Made for a column layout: it takes the column's width and the height of its words. It stays until sent back.
class MessageItem : public ItemBase {
public:
    void SetData(std::string_view message, UnspawnCallBack onUnspawnCallBack = {});

    BIND_MEMBERS(ItemBase, m_txtMessage)

private:
    Text* m_txtMessage{};
};

}  // namespace orv
