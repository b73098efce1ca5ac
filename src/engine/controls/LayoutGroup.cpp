/*
 * Lays children out in a row, column or grid in two steps. OnBeforeChildrenLayout hands down the
 * sizes that the group decides: cells, stretched cross sides and shares of the spare room.
 * OnLayout then measures the children, fits the group's own automatic sides around them and places
 * each one. Both gather m_children afresh first, since ShareSpareRoom and ContentSize read that
 * list.
 */
#include "engine/controls/LayoutGroup.h"

#include "engine/Binder.h"

namespace orv {

REGISTER_BEHAVIOUR(LayoutGroup);

void LayoutGroup::Bind(Binder& binder) {
    binder.Read("layout", m_kind);
    // Stands between the reads because this default depends on the kind, while an "align" in the
    // template still replaces it.
    if (m_kind == LayoutKind::row) m_align = {{0, 0.5f}};
    binder.Read("align", m_align);
    binder.Read("gap", m_gap);
    binder.Read("padding", m_padding);
    binder.Read("cell", m_cell);
    binder.Read("columns", m_columns);
}

void LayoutGroup::GatherChildren() {
    m_children.clear();
    for (Node* child : GetNode().Children()) {
        if (child->IsActiveSelf() && !child->Hints.floats) m_children.push_back(child);
    }
}

Vec2 LayoutGroup::InnerSize() const {
    return GetNode().Size() - Vec2{m_padding.left + m_padding.right, m_padding.top + m_padding.bottom};
}

void LayoutGroup::OnBeforeChildrenLayout() {
    GatherChildren();
    const Node::LayoutHints& own = GetNode().Hints;
    const bool row = m_kind == LayoutKind::row, column = m_kind == LayoutKind::column, grid = !row && !column;
    for (Node* child : m_children) {
        Node::LayoutHints& hints = child->Hints;
        // A side that the group fits around its children is not filled by them, as each size would
        // then depend on the other.
        const bool fillsWidth = column && hints.autoWidth && !own.FitsWidth();
        const bool fillsHeight = row && hints.autoHeight && !own.FitsHeight();
        hints.widthIsSet = grid || fillsWidth || (row && hints.grow > 0 && !own.FitsWidth());
        hints.heightIsSet = grid || fillsHeight || (column && hints.grow > 0 && !own.FitsHeight());
        if (grid) child->SetSize(m_cell);
        if (fillsWidth) child->SetWidth(InnerSize().x);
        if (fillsHeight) child->SetHeight(InnerSize().y);
    }
    if (!grid) ShareSpareRoom();
}

void LayoutGroup::ShareSpareRoom() {
    const bool row = m_kind == LayoutKind::row;
    const auto grows = [&](const Node* child) { return row ? child->Hints.widthIsSet : child->Hints.heightIsSet; };
    if (std::ranges::none_of(m_children, grows)) return;

    Vec2 spare = InnerSize() - m_gap * static_cast<float>(Count(m_children) - 1);
    float shares = 0;
    for (Node* child : m_children) {
        if (grows(child)) {
            shares += child->Hints.grow;
        } else {
            // A child that does not grow is laid out now, because its size must be known before
            // the rest can be shared.
            child->RebuildLayout();
            spare -= child->Size();
        }
    }
    for (Node* child : m_children) {
        if (!grows(child)) continue;
        // Shares cannot be 0: along the main side, a child counts as growing only with grow above
        // 0. With an inner width of 320, a gap of 10 and three children, one of them fixed at 100,
        // 320 - 20 - 100 = 200 is spare, and grows of 1 and 3 get 50 and 150.
        const float length = std::max(0.f, row ? spare.x : spare.y) * child->Hints.grow / shares;
        row ? child->SetWidth(length) : child->SetHeight(length);
    }
}

int LayoutGroup::Columns() const {
    // One gap is added because n columns have n - 1 gaps: 320 wide with cells of 100 and gaps of
    // 10 gives 330 / 110 = 3. The 0.01 keeps an exact fit from losing a column to float rounding.
    return std::max(1, m_columns ? m_columns : ToInt((InnerSize().x + m_gap.x + 0.01f) / (m_cell.x + m_gap.x)));
}

Vec2 LayoutGroup::ContentSize() const {
    if (m_children.empty()) return {};
    if (m_kind == LayoutKind::grid) {
        const int count = Count(m_children), columns = Columns();
        // The rows are rounded up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
        return Vec2(std::min(count, columns), (count + columns - 1) / columns) * (m_cell + m_gap) - m_gap;
    }
    // Starts one gap short, as each child below adds a gap along with its size.
    Vec2 sum = -m_gap, largest;
    for (const Node* child : m_children) {
        const Vec2 size = child->Size();
        sum += size + m_gap;
        largest = {std::max(largest.x, size.x), std::max(largest.y, size.y)};
    }
    return m_kind == LayoutKind::row ? Vec2{sum.x, largest.y} : Vec2{largest.x, sum.y};
}

void LayoutGroup::OnLayout() {
    GatherChildren();
    Node& node = GetNode();
    const Vec2 content = ContentSize();
    if (node.Hints.FitsWidth()) node.SetWidth(content.x + m_padding.left + m_padding.right);
    if (node.Hints.FitsHeight()) node.SetHeight(content.y + m_padding.top + m_padding.bottom);

    // From here on y runs down, like reading.
    const Vec2 align{m_align.x, 1 - m_align.y};
    // InnerSize is taken after the fitting above, so on a fitted side nothing is left over and the
    // alignment shifts nothing.
    const Vec2 start = Vec2{m_padding.left, m_padding.top} + (InnerSize() - content) * align;
    Vec2 advance;
    for (int i = 0; i < Count(m_children); ++i) {
        const Vec2 size = m_children[i]->Size(), slack = (content - size) * align;
        const Vec2 offset = m_kind == LayoutKind::row      ? Vec2{advance.x, slack.y}
                            : m_kind == LayoutKind::column ? Vec2{slack.x, advance.y}
                                                           : Vec2(i % Columns(), i / Columns()) * (m_cell + m_gap);
        m_children[i]->PlaceTopLeft(start + offset);
        advance += size + m_gap;
    }
}

}  // namespace orv
