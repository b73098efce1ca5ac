#pragma once

#include <vector>

#include "engine/Alignment.h"
#include "engine/Enum.h"
#include "engine/Node.h"

namespace orv {

enum class LayoutKind { row, column, grid };
BOOST_DESCRIBE_ENUM(LayoutKind, row, column, grid)

/// Lines up the node's shown children, and fits the node's automatic sides around them.
class LayoutGroup : public Behaviour {
public:
    void Bind(Binder& binder) override;

private:
    void OnBeforeChildrenLayout() override;
    void OnLayout() override;

    void GatherChildren();
    Vec2 InnerSize() const;
    void ShareSpareRoom();
    int Columns() const;
    Vec2 ContentSize() const;

    LayoutKind m_kind = LayoutKind::column;
    Vec2 m_gap, m_cell;
    Insets m_padding;
    Alignment m_align{{0, 1}};
    /// Of a grid; 0 takes as many as fit.
    int m_columns = 0;
    std::vector<Node*> m_children;
};

}  // namespace orv
