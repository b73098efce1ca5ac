#pragma once

#include <gmock/gmock.h>

#include "common/MyGameEntry.h"
#include "driver/StartGame.h"
#include "engine/Assets.h"
#include "engine/Controls.h"
#include "engine/Stage.h"
#include "engine/Template.h"
#include "framework/Localize.h"
#include "shell/DeviceIDComponent.h"
#include "shell/GameManagerComponent.h"
#include "state/Access.h"
#include "support/GameTest.h"

namespace orv {

/// A new soldier stands in the first stronghold, and the map is uncovered.
class MainScreenTest : public GameTest {
protected:
    void SetUp() override { Enter(); }

    void Enter() {
        StartGame(Game(), HeroProfessionType::Soldier);
        Game().Wait(2);
    }

    static void BecomeGameMaster() {
        MyGameEntry::MyGameManager->SetGMList(GMListData{{MyGameEntry::MyDeviceID->DeviceID}});
    }

    std::string Words(std::string_view node) { return std::string(Trim(Game().TextOf(node))); }

    /// Answers the asset name of the new template.
    std::string WriteTemplate(std::string_view xml) {
        Assets::SetRoots({m_templates.Path(), Assets::PackageRoot()});
        const std::string name = Format("Test{0}.xml", ++m_written);
        m_templates.Write(name, xml);
        return name;
    }

    /// Puts a piece of template over the main form and below the dialogs.
    Node& Overlay(std::string_view xml) {
        Node& node = Instantiate(WriteTemplate(xml), Stage::Current().Screen());
        node.SetOrder(2500);
        return node;
    }

    /// Keeps every record of the kind that is fired from now on.
    template <class E>
    const std::vector<E>& Record() {
        auto records = std::make_shared<std::vector<E>>();
        m_listener.Subscribe<E>([records](const E& e) { records->push_back(e); });
        return *records;
    }

private:
    Listener m_listener;
    TemporaryFolder m_templates;
    int m_written = 0;
};

}  // namespace orv
