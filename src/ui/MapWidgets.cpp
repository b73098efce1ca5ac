/*
 * Draws three widgets of the battle map: a bar that can slide, a buff with its countdown, and a
 * scroll on offer. The bar and the buff may be drawn many times a second, so each remembers what
 * its text last showed and writes it again only on a change. The scroll panel is filled by SetData
 * and answers a click with a request.
 */
#include "ui/MapWidgets.h"

#include <cmath>

#include "common/MyGameEntry.h"
#include "common/Tools.h"
#include "data/DataTableCacheComponent.h"
#include "events/HeroEvents.h"
#include "framework/Localize.h"
#include "presentation/ItemView.h"
#include "state/Access.h"
#include "state/GameDataComponent.h"
#include "state/HeroValues.h"

namespace orv {
namespace {

constexpr float SlideTime = 0.3f;

// A percentage is stored as a fraction, so 0.25 is shown as 25 percent. Other kinds of effect give
// the bare name.
std::string EffectLine(PropertiesScrollType scroll, const ScrollConfigData& effect) {
    const float value = HeroValues::GetScrollCurrentEffectValue(scroll, effect.Attribute);
    const std::string name = Localize(EnumName(effect.Attribute));
    switch (effect.Effect) {
        case PropertiesScrollEffectType::Cumulation: return name + Format("+{0}", ExtendTool::GetKeepFloat(value, 2));
        case PropertiesScrollEffectType::AdvancePercent:
            return name + Format("+{0}%", ExtendTool::GetKeepFloat(value * 100, 2));
        default: return name;
    }
}

}  // namespace

REGISTER_BEHAVIOUR(VitalBar);
REGISTER_BEHAVIOUR(BuffIconItem);
REGISTER_BEHAVIOUR(ScrollSelectPanel);

void VitalBar::Show(int value, int max) {
    m_corAnimation.Stop();
    Draw(value, max);
}

void VitalBar::Slide(int from, int to, std::function<std::optional<int>()> readMax) {
    // The step owns readMax, as it runs on after Slide has returned. Halfway from 10 to 20 it
    // draws 15, against whatever maximum holds at that moment.
    const auto step = [this, from, to, readMax = std::move(readMax)](float progress) {
        const std::optional<int> max = readMax();
        if (!max) return m_corAnimation.Stop();
        Draw(ToInt(Lerp<double>(from, to, progress)), *max);
    };
    StartRoutine(m_corAnimation, Tween(SlideTime, step));
}

void VitalBar::Draw(int value, int max) {
    // A slide shows the same whole value over several steps: only a new pair is written out.
    if (const std::pair drawn{value, max}; m_drawn != drawn) {
        m_drawn = drawn;
        m_txtValue->SetText(Format("{0}/{1}", value, max));
    }
    // Done even when the text stays, because SetPercent is public and may have moved the fill on
    // its own.
    SetPercent(Fraction(value, max));
}

void BuffIconItem::SetData(int buffTypeID) {
    m_buffTypeID = buffTypeID;
    m_imgIcon->SetSprite(FindIcon(Format("ObjectBuff_{0}", buffTypeID)));
    // Forgets the last buff's seconds; otherwise a new buff with the same number left would not be
    // written.
    m_shownSeconds.reset();
    OnFrame();
}

void BuffIconItem::OnFrame() {
    const std::vector<TimeBuffInfo>& buffs = State().HeroBuffSet();
    const auto buff = std::ranges::find(buffs, m_buffTypeID, &TimeBuffInfo::BuffTypeID);
    // Once the buff has run out the last text stays; the icon does not remove itself here.
    if (buff == buffs.end()) return;
    // The whole seconds change once a second: only then are they written out again.
    const double seconds = std::round(buff->Time);
    if (m_shownSeconds == seconds) return;
    m_shownSeconds = seconds;
    m_txtTime->SetText(FormatFixed(buff->Time, 0));
}

void ScrollSelectPanel::OnCreated() {
    // Scroll is read at the click, so one handler serves each scroll set later.
    m_btnSelect->Clicked.Add([this] { Fire<RequestSelectScrollEventArgs>(Scroll); });
}

void ScrollSelectPanel::SetData(PropertiesScrollType scroll) {
    Scroll = scroll;
    std::vector<std::string> lines;
    for (const ScrollConfigData& effect : Tables().GetScrollConfig(scroll)->ConfigDataSet) {
        lines.push_back(EffectLine(scroll, effect));
    }
    m_imgIcon->SetSprite(Sprite::Load(Format("Scroll/Scroll_{0}", scroll)));
    m_txtTitle->SetText(Localize(EnumName(scroll)));
    m_txtContent->SetText(Join(lines, "\n"));
}

}  // namespace orv
