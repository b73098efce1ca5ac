/*
 * Fills the markers and runs their life as one routine: fade in, wait, fade out, unspawn. GoldItem
 * sets its text first and then hands over to the base, which stores the callback and starts that
 * routine. MessageItem stores the callback itself and starts no routine.
 */
#include "presentation/items/Markers.h"

#include "common/Tools.h"

namespace orv {

REGISTER_BEHAVIOUR(GoldItem);
REGISTER_BEHAVIOUR(SoulItem);
REGISTER_BEHAVIOUR(ScrollItem);
REGISTER_BEHAVIOUR(MessageItem);

void DropMarkerItem::SetData(UnspawnCallBack onUnspawnCallBack) {
    DOnUnspawnCallBack = std::move(onUnspawnCallBack);
    StartRoutine(m_corDelayTime, ExcuteDelayTime());
}

Routine DropMarkerItem::ExcuteDelayTime() {
    co_await Tween(m_fadeTime, [this](float progress) { GetNode().SetAlpha(progress); });
    co_await WaitSeconds(m_delayHideTime);
    // The same progress run backwards: at 0.25 the alpha is 0.75.
    co_await Tween(m_hideFadeTime, [this](float progress) { GetNode().SetAlpha(1 - progress); });
    Unspawn();
}

void GoldItem::SetData(std::int64_t gold, UnspawnCallBack onUnspawnCallBack) {
    m_txtMeshGold->SetText("+" + ExtendTool::GetFormatNumber(gold));
    DropMarkerItem::SetData(std::move(onUnspawnCallBack));
}

void MessageItem::SetData(std::string_view message, UnspawnCallBack onUnspawnCallBack) {
    DOnUnspawnCallBack = std::move(onUnspawnCallBack);
    m_txtMessage->SetText(message);
}

}  // namespace orv
