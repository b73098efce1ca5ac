#pragma once

#include <string>

#include "data/Enums.h"
#include "engine/Controls.h"

namespace orv {

/// A gem, potion or general resource in words. See the widget StackSheet.
class StackCard : public Behaviour {
public:
    /// A preview has no `countLine`.
    void Show(ResType res, int dataRowID, const std::string& countLine = {});

    BIND_MEMBERS(Behaviour, m_imgIcon, m_txtName, m_txtType, m_txtDescription, m_txtInfo, m_txtCount, m_iconSize)

private:
    Image* m_imgIcon{};
    Text *m_txtName{}, *m_txtType{}, *m_txtDescription{}, *m_txtInfo{}, *m_txtCount{};
    float m_iconSize = 42;
};

}  // namespace orv
