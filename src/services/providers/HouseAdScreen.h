#pragma once

#include "engine/Controls.h"

namespace orv {

/// The game's own advert: a hint for the player and a count-down, over everything else. It can be closed at any time.
class HouseAdScreen : public Behaviour {
public:
    using CloseCallback = std::function<void(bool watchedToEnd)>;

    static HouseAdScreen& Open(CloseCallback onClose);

    BIND_MEMBERS(Behaviour, m_seconds, m_hints, m_imgHint, m_txtHintTitle, m_txtHint, m_imgProgress, m_txtCountDown,
                 m_btnSkipAd, m_btnClaimAd)

private:
    struct Hint {
        Sprite Picture;
        std::string Title, Text;

        BOOST_DESCRIBE_CLASS(Hint, (), (Picture, Title, Text), (), ())
    };

    void OnCreated() override;
    Routine CountDown();
    void Close();

    float m_seconds = 5;
    std::vector<Hint> m_hints;
    Image *m_imgHint{}, *m_imgProgress{};
    Text *m_txtHintTitle{}, *m_txtHint{}, *m_txtCountDown{};
    Button *m_btnSkipAd{}, *m_btnClaimAd{};
    CloseCallback m_onClose;
    bool m_watchedToEnd = false;
};

}  // namespace orv
