#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include "engine/Object.h"

namespace orv {

class Node;

/// The one place where passing notices show: coloured notices, gold popups, and the plain tips that find the road
/// covered (the others rise over the road, or before the world under the title: see TipUIForm and `FreeRoad`). They
/// take turns in the order they opened, so that none lies on another, on a form or on the road. In the world the band
/// is the line of the top bar under the map's stars: it fits itself between the scrolls at its left end and the enemy's
/// name at its right, and it leaves the line to the auto battle's countdown while that is told. A notice that the
/// enemy's name would squeeze below `ReadableFit` takes the name's room as well: the name steps aside while that notice
/// is seen. Before the world it is a line under the title of the picture.
///
/// Each notice form holds one. The notice at the head shows and lives out its time; while another waits it gives way
/// once it has been seen for `ReadSeconds`, or `HurriedReadSeconds` while a crowd waits. Waiting, and while the
/// countdown has the line, a notice is hidden and its time stands still.
///
/// A tip is not to wait at all: when the countdown has the line, or notices stand ahead of it, the first tip that waits
/// shows in the hero's message line under the road instead, while no form is open, and the message steps aside while
/// the tip is seen there (its own time runs on, and it comes back once the tip has gone). Tips that would wait and
/// are told at once stand there side by side while the row fits across the screen. A tip that shows there
/// stays until its time is over, out of the line's turns; another tip that waits for it has it once it has been seen
/// for `ReadSeconds`. While a form other than the main one (or a panel of the map's) covers the message line, the line
/// is a tip's only place: the tips go ahead of the notices there, in the order they were told, and the notice that
/// showed steps back to wait at the head of the rest, hidden, with its time standing still, until the tips have gone.
/// A tip that shows there gives way as a notice does.
class NoticeBand {
public:
    /// The least time that a notice shows while others wait, and while at least `Crowd` others wait.
    static constexpr float ReadSeconds = 0.8f, HurriedReadSeconds = 0.5f;
    static constexpr std::size_t Crowd = 3;
    /// Tips that take the message line within this time of the first stand there side by side, as told at once.
    static constexpr float TogetherSeconds = 0.1f;
    /// How long a notice that gives way takes to fade.
    static constexpr float GiveWayFadeSeconds = 0.15f;
    /// The line in the world, from the top of the screen, and the tallest notice that it takes unscaled.
    static constexpr float WorldLine = 115, PictureLine = 532, Height = 28;
    /// Between the band's notice and what stands beside it, and the screen's edges.
    static constexpr float Gap = 8;
    /// The least scale at which a notice is still read with ease, beside a long row of scrolls and the enemy's name.
    static constexpr float ReadableFit = 0.7f;

    enum class Turn {
        Waiting,
        /// The first frame in which the notice is seen.
        Begun,
        Showing,
    };

    NoticeBand() = default;
    NoticeBand(const NoticeBand&) = delete;
    NoticeBand& operator=(const NoticeBand&) = delete;
    ~NoticeBand() { Leave(); }

    /// Tips may show in the message line rather than wait.
    enum class Kind { Notice, Tip };

    /// Queues the notice whose panel is `slot`. It is placed and shown at once when nothing is ahead of it, or, for a
    /// tip, in the message line when that is free. `onSeen` is called when it is first shown, before it is drawn.
    void Join(Node& slot, std::function<void()> onSeen = {}, Kind kind = Kind::Notice);
    /// Out of the queue; the next notice shows.
    void Leave();
    /// In each update of the notice: places and shows it when it is its turn, and counts the time that it was seen.
    Turn Advance(float elapseSeconds);
    /// Another notice waits, and this one has been seen long enough.
    bool ShouldGiveWay() const;
    /// The scale at which the notice fits the band.
    float Fit() const { return m_fit; }
    /// It has been shown since it joined.
    bool IsSeen() const { return m_seen; }
    /// A tip that shows in the message line.
    bool IsInMessageLine() const;
    /// Once a form has come over the message line, a tip that shows there goes on at the head of the line.
    void KeepClear();

    /// What stands at the left end of the line in the world.
    static void ShareLineLeft(Node& left);
    /// What stands at its right end (a text, of which the words count), and the text that takes the whole line while
    /// it says anything.
    static void ShareLineRight(Node& right, Node& holder);
    /// Where a notice of this width and height goes now: its centre on the screen from the top left, and its scale.
    /// `squeezed`: the enemy's name leaves it too little room to be read, so it takes the name's room too.
    struct Place {
        float x, y, scale;
        bool squeezed = false;
    };
    static Place PlaceFor(float width, float height);
    /// The countdown has the line.
    static bool IsLineHeld();
    /// The hero's message line, which steps aside for a tip that cannot be seen in the line.
    static void ShareMessageLine(Node& message);
    /// No tip shows in the message line, and nothing covers it: its window is shown, no panel of the map's reaches
    /// into it, and no form other than the main one is open.
    static bool IsMessageLineFree();

    /// The road in the world, from the top of the screen: under the line and over the hero's messages.
    static constexpr float RoadTop = WorldLine + Height / 2 + 1, RoadBottom = 328;
    struct Road {
        float top, bottom;
    };
    /// What may stand over the top of the road: the buffs, the words at the doors, the countdown. The road's free
    /// part starts under whatever of it is seen.
    static void StandOverRoad(Node& node);
    /// A panel of the map's that covers the road while it is shown.
    static void CoverRoad(Node& panel);
    /// The part of the road between these columns of the screen that nothing of the interface stands on now, or none
    /// while a form other than the main one reaches into the road, or a panel covers it. Tips rise there in the world;
    /// the world's own labels (names, what is picked up, the numbers of blows) pass under them.
    static std::optional<Road> FreeRoad(float left, float right);

private:
    enum class Where { Hidden, Line, MessageLine };
    /// Where it shows now: the head of the queue in the line while the countdown leaves it that, the first tip that
    /// waits in the message line while that is free.
    Where Seat() const;
    void Show(Where where);
    /// The scale and the width at which it shows in the message line.
    float MessageLineScale() const;
    float MessageLineWidth() const;
    /// The message line is free, or the tips that took it at once leave room beside them for this one.
    bool HasRoomInMessageLine() const;
    /// While the message line is covered, the tips that wait go ahead of the notices, and the notice that showed
    /// steps back to wait at the head of the rest. Shows what is to be seen now; false when nothing moved.
    static bool PutTipsFirst();

    Handle<Node> m_slot;
    Kind m_kind = Kind::Notice;
    std::function<void()> m_onSeen;
    double m_seenSeconds = 0;
    float m_fit = 1;
    /// Where its middle stands in the message line.
    float m_messageLineX = 0;
    bool m_begun = false, m_seen = false;
};

}  // namespace orv
