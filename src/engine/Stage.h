#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Contacts.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/RoutineScheduler.h"

namespace orv {

/// The portrait screen that the game sees, whatever the window's size.
inline constexpr Vec2 ScreenSize{640, 1280};
/// The reference units that a picture takes to cover one world unit.
inline constexpr float UnitsPerWorldUnit = 40;

/// Which part of the world the screen shows.
struct Camera {
    Vec2 Position{0, -11.5f};
    float HalfHeight = 16;

    Affine ToScreen() const;
};

/// The scene tree and its frame: two roots, the behaviours' hooks, the routines and the game clock.
/// One exists at a time. It needs no window.
class Stage {
public:
    /// Sets the game clock to 0.
    Stage();
    ~Stage();

    static Stage& Current();

    /// Drawn first, through the camera.
    Node& World() const { return *m_world; }
    /// Drawn over the world; it is as large as the screen.
    Node& Screen() const { return *m_screen; }
    Input& GetInput() { return m_input; }
    Contacts& GetContacts() { return m_contacts; }
    Camera& GetCamera() { return m_camera; }
    const Camera& GetCamera() const { return m_camera; }

    /// One frame: starts, fixed steps, frame hooks, routines, late hooks, end of frame, freeing.
    /// Behaviours take each step in the order in which they were shown.
    void Step(float realSeconds);
    void UpdateLayout();

    void NotifyFocus(bool focused);
    void NotifyQuit();

private:
    friend class Behaviour;
    friend class Node;

    void Schedule(Behaviour& behaviour);
    /// Puts a behaviour that took a step again back in that step's list, where its serial places it.
    void Rejoin(Behaviour& behaviour, Behaviour::Step step);
    void StartNewcomers();
    void Run(Behaviour::Step step, void (Behaviour::*hook)());
    std::vector<Behaviour*>& Stepping(Behaviour::Step step);
    void NotifyAll(const std::function<void(Behaviour&)>& notify);
    void FreeEnded();

    Node *m_world, *m_screen;
    Camera m_camera;
    Input m_input;
    Contacts m_contacts;
    RoutineScheduler m_routines;
    std::vector<Behaviour*> m_scheduled;
    /// Those of m_scheduled that still take each step, in the same order; most take only the frame step.
    std::array<std::vector<Behaviour*>, 3> m_stepping;
    std::vector<Node*> m_destroyed;
    double m_unsteppedTime = 0;
    /// Wide enough never to wrap: the lists are kept in order of serial.
    std::uint64_t m_serials = 0;
    /// The step being walked, and the place in its list of the behaviour whose turn it is.
    Behaviour::Step m_walking{};
    std::size_t m_turn = 0;
    bool m_hasNewcomers = false;
    /// Whether a behaviour was disabled or left a step since the schedule was last pruned.
    bool m_scheduleShrinks = false;
};

}  // namespace orv
