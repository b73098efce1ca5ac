/*
 * Gives a test a stage whose node trees come from XML text, written to a temporary folder,
 * instantiated under the screen node, then stepped, measured or worked with the pointer. The asset
 * roots are shared by the whole program, so the destructor takes the folder out again.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/Assets.h"
#include "engine/Error.h"
#include "engine/Stage.h"
#include "engine/Template.h"
#include "support/LogRecorder.h"
#include "support/TemporaryFolder.h"

namespace orv {

/// A bare stage with the shipped theme, widgets and pictures.
class StageTest : public testing::Test {
protected:
    StageTest() { Assets::SetRoots({folder.Path(), Assets::PackageRoot()}); }
    ~StageTest() override { Assets::SetRoots({Assets::PackageRoot()}); }

    Node& Build(std::string_view xml) {
        // The counter gives each build a file name of its own, Test1.xml and then Test2.xml, so no
        // build overwrites an earlier one's file.
        const std::string name = Format("Test{0}.xml", ++m_built);
        folder.Write(name, xml);
        return Instantiate(name, stage.Screen());
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) stage.Step(1 / 60.f);
    }

    Rect RectOf(Node& node) {
        stage.UpdateLayout();
        return node.ScreenRect();
    }

    void Drag(Node& node, Vec2 by) {
        Input& input = stage.GetInput();
        const Vec2 from = RectOf(node).Center();
        input.MovePointer(from);
        input.PressPointer();
        input.MovePointer(from + by);
        input.ReleasePointer();
    }
    void Tap(Node& node) { Drag(node, {}); }

    TemporaryFolder folder;
    LogRecorder log;
    Stage stage;

private:
    int m_built = 0;
};

}  // namespace orv
