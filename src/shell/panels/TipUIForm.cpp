#include "shell/panels/TipUIForm.h"

#include <ranges>
#include <vector>

#include "common/MyGameEntry.h"
#include "data/FormData.h"
#include "engine/Stage.h"
#include "engine/Time.h"
#include "state/GameDataComponent.h"

namespace orv {
namespace {

/// The open tips, oldest first. Each older one rises at least as fast as those after it, so gaps only grow.
std::vector<TipUIForm*>& Open() {
    static std::vector<TipUIForm*> open;
    return open;
}

}  // namespace

REGISTER_BEHAVIOUR(TipUIForm);

void TipUIForm::OnOpen(const UserData& userData) {
    m_overRoad = MyGameEntry::MyGameData && MyGameEntry::MyGameData->IsEnterGameWorld();
    m_inLine = false;
    AtFoot();
    UGuiForm::OnOpen(userData);
    // The open tips react before this one listens.
    Fire<ShowTipSuccessEventArgs>();
    Subscribe(&TipUIForm::OnShowTipSuccessEvent);
    Subscribe(&TipUIForm::OnOpenUIFormSuccessEvent);

    const TipUIFormData data = userData.As<TipUIFormData>() ? *userData.As<TipUIFormData>() : TipUIFormData{};
    m_cachedTime = Time::Now();
    m_invokedClose = false;
    m_delayHideTime = data.DelayHideTime;
    CloseFadeTime = data.HideFadeTime;
    Layout(data.Content);
    const std::optional<NoticeBand::Road> band = m_overRoad ? FreeRoad() : NoticeBand::Road{PictureTop, PictureBottom};
    m_inLine = !band;
    m_hasRisen = !m_inLine;
    PlaceBand(band);
    if (m_inLine) {
        m_line.Join(*m_rectf, {}, NoticeBand::Kind::Tip);
        return;
    }
    Stack();
    Open().push_back(this);
}

void TipUIForm::AtFoot() {
    // The notice band puts its pivot in the middle.
    m_rectf->SetPivot({0.5f, 0});
    m_rectf->SetPosition({0, Gap});
    m_rectf->SetScale(1);
    m_rectf->SetAlpha(1);
    m_rectf->SetActive(true);
}

void TipUIForm::OnClose(bool isShutdown, const UserData& userData) {
    std::erase(Open(), this);
    m_line.Leave();
    UGuiForm::OnClose(isShutdown, userData);
    if (isShutdown) return;
    Unsubscribe(&TipUIForm::OnShowTipSuccessEvent);
    Unsubscribe(&TipUIForm::OnOpenUIFormSuccessEvent);
}

void TipUIForm::OnUpdate(float elapseSeconds, float) {
    // The road, once it is free, before the message line.
    if (m_inLine) FollowRoad();
    if (m_inLine) {
        if (m_line.Advance(elapseSeconds) != NoticeBand::Turn::Showing) return;
        if (m_line.ShouldGiveWay() && !m_invokedClose) {
            m_delayHideTime = 0;
            CloseFadeTime = std::min(CloseFadeTime, NoticeBand::GiveWayFadeSeconds);
        }
    } else {
        Rise(m_moveSpeed * m_moveSpeedPower * Time::DeltaTime());
        // It fades as it nears the top of its band, rather than be cut off there.
        const float room = m_band->Size().y - (m_rectf->Position().y + m_rectf->Size().y);
        m_rectf->SetAlpha(room / TopFade);
    }
    m_delayHideTime = Time::CountDown(m_delayHideTime, elapseSeconds);
    if (m_delayHideTime <= 0 && !std::exchange(m_invokedClose, true)) Close();
}

std::optional<NoticeBand::Road> TipUIForm::FreeRoad() const {
    const float half = m_rectf->Size().x / 2;
    return NoticeBand::FreeRoad(ScreenSize.x / 2 - half, ScreenSize.x / 2 + half);
}

void TipUIForm::FollowRoad() {
    if (!m_overRoad || !IsOpen()) return;
    if (m_inLine) {
        m_line.KeepClear();
        // Opened under a form that has gone since, as a popup that closes on the tap that told it, it need not wait
        // behind the notices: unless it has been seen, it rises over the road now.
        if (m_hasRisen || m_line.IsSeen() || m_invokedClose) return;
        if (const std::optional<NoticeBand::Road> road = FreeRoad()) OntoRoad(*road);
        return;
    }
    if (const std::optional<NoticeBand::Road> road = FreeRoad())
        PlaceBand(road);
    else
        IntoLine();
}

void TipUIForm::OntoRoad(const NoticeBand::Road& road) {
    m_line.Leave();
    m_inLine = false;
    m_hasRisen = true;
    AtFoot();
    PlaceBand(road);
    Stack();
    Open().push_back(this);
}

void TipUIForm::PlaceBand(const std::optional<NoticeBand::Road>& band) {
    const float top = band ? band->top : 0;
    // Sized before it is placed, which keeps its top where it is put.
    m_band->SetHeight(band ? band->bottom - top : ScreenSize.y);
    m_band->PlaceTopLeft({0, top});
    m_band->SetClips(band.has_value());
}

void TipUIForm::IntoLine() {
    std::erase(Open(), this);
    m_inLine = true;
    PlaceBand(std::nullopt);
    // One that has faded out at the top of the road, or that fades as it closes, has been read: it goes.
    if (m_rectf->Alpha() <= 0 || m_invokedClose) {
        m_rectf->SetActive(false);
        if (!std::exchange(m_invokedClose, true)) Close();
        return;
    }
    m_rectf->SetAlpha(1);
    m_line.Join(*m_rectf, {}, NoticeBand::Kind::Tip);
}

void TipUIForm::OnShowTipSuccessEvent(const ShowTipSuccessEventArgs&) {
    if (m_inLine) return;
    m_moveSpeedPower += m_moveSpeedPowerOffset;
    if (Time::Now() - m_cachedTime <= m_addHeightTime) Rise(PushHeight);
}

void TipUIForm::Layout(const std::string& content) {
    m_moveSpeedPower = 1;
    m_rectf->Hints.autoWidth = m_rectf->Hints.autoHeight = true;
    m_txtContent0->SetText(content);
    m_rectf->InvalidateLayout();
    m_rectf->RebuildLayout();
    if (m_rectf->Size().x > m_maxWidth) {
        m_rectf->Hints.autoWidth = m_rectf->Hints.autoHeight = false;
        m_rectf->SetSize({m_maxWidth, m_height});
        m_rectf->InvalidateLayout();
        m_rectf->RebuildLayout();
    }
}

void TipUIForm::Stack() {
    const TipUIForm* below = this;
    for (TipUIForm* older : Open() | std::views::reverse) {
        const float top = below->m_rectf->Position().y + below->m_rectf->Size().y;
        if (const float bottom = older->m_rectf->Position().y; bottom < top + Gap) older->Rise(top + Gap - bottom);
        below = older;
    }
}

}  // namespace orv
