/*
 * Shows entities on a small stage, then checks their nodes, their data, the log and the events.
 * The fixture writes a template to a temporary folder, adds that folder to the asset roots and
 * records log lines and events as text. ShowStatue requests an entity, steps the stage and returns
 * it. The last test goes through the Entity table instead, where a type id leads to the template.
 */
#include <gmock/gmock.h>

#include "data/DataTableExtension.h"
#include "data/EntityExtension.h"
#include "data/ObjectBaseEntity.h"
#include "engine/Assets.h"
#include "engine/Binder.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "events/FlowEvents.h"
#include "framework/BaseComponent.h"
#include "framework/DataTableComponent.h"
#include "framework/EntityComponent.h"
#include "support/TemporaryFolder.h"

namespace orv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// OnHide is made public so that a test can call it without going through HideEntity.
class Statue : public ObjectBaseEntity {
public:
    using ObjectBaseEntity::OnHide;
};
REGISTER_BEHAVIOUR(Statue);

class GameEntity : public testing::Test {
protected:
    GameEntity() {
        folder.Write("Assets/Statue.xml", R"(<Node scale="2"/>)");
        // The roots outlast the fixture, so the destructor has to set them back.
        Assets::SetRoots({folder.Path(), Assets::PackageRoot()});
        listener.Subscribe<ShowObjectBaseEntitySuccessEventArgs>([this] { heard.push_back("shown"); });
        listener.Subscribe<HideObjectBaseEntitySuccessEventArgs>([this] { heard.push_back("hidden"); });
    }
    ~GameEntity() override { Assets::SetRoots({Assets::PackageRoot()}); }

    Statue& ShowStatue(int id, UserData data) {
        entities.ShowEntity({id, "Statue", "Assets/Statue.xml", "NPC", std::move(data)});
        stage.Step(0);
        // The cast to a reference throws if the entity's class is not Statue.
        return dynamic_cast<Statue&>(*EntityExtension::GetGameEntity(id));
    }

    // Declared before logListener, which appends to it, so it is built first and destroyed last.
    std::string log;
    LogListener logListener{[this](LogLevel, std::string_view line) { log += line; }};
    TemporaryFolder folder;
    EventBus bus;
    Stage stage;
    // This and the next two initializers use stage, which must therefore be declared above them.
    BaseComponent& base = stage.World().Add<BaseComponent>();
    DataTableComponent& tables = stage.World().Add<DataTableComponent>();
    EntityComponent& entities = stage.World().Add<EntityComponent>();
    Listener listener;
    std::vector<std::string> heard;
};

TEST_F(GameEntity, IsNamedPlacedAndAnnounced) {
    PartnerBaseEntityData data(-3, 20001, {2, -1});
    data.ResID = 44;
    Statue& statue = ShowStatue(-3, data);
    EXPECT_EQ(statue.GetNode().Name(), "[Entity -3]");
    EXPECT_EQ(statue.GetNode().WorldPosition(), (Vec2{2, -1}));
    // The template asks for scale 2, so 1 shows that the entity's data replaced it.
    EXPECT_EQ(statue.GetNode().Scale(), (Vec2{1, 1}));
    EXPECT_EQ(statue.GetEntityData<PartnerBaseEntityData>()->ResID, 44);

    statue.OnHide(true, {});
    EXPECT_THAT(heard, ElementsAre("shown"));
    EntityExtension::HideEntity(statue);
    EXPECT_THAT(heard, ElementsAre("shown", "hidden"));
    EXPECT_EQ(EntityExtension::GetGameEntity(-3), nullptr);
}

TEST_F(GameEntity, WithoutDataIsLeftAsItIsButStillAnnounced) {
    // A plain 5 is no entity data, so the node keeps its name.
    Statue& statue = ShowStatue(-1, 5);
    EXPECT_EQ(log, "Entity data is invalid.");
    EXPECT_EQ(statue.MyData(), nullptr);
    EXPECT_EQ(statue.GetNode().Name(), "Statue");
    EXPECT_THAT(heard, ElementsAre("shown"));
}

TEST_F(GameEntity, TheTypeIdChoosesTheTemplateOrIsRefused) {
    auto table = DataTableExtension::CreateDataTable("Entity");
    table->Parse("\t45002\t\tUnmade\t\tEnemy\t0,0,0\n\t50037\t\tUnmade\t\tRandomEvent\t0,0,0");
    tables.Add(std::move(table));

    EXPECT_FALSE(EntityExtension::ShowEntity({}));
    EXPECT_FALSE(EntityExtension::ShowEntity(EntityData(-1, 40001)));
    // The log is not cleared between requests: two messages run together here, and the comparison
    // must precede the later calls.
    EXPECT_EQ(log, "Data is invalid.Can not load entity id '40001' from data table.");
    EXPECT_FALSE(EntityExtension::ShowEntity(EntityData(-1, 50037)));

    EXPECT_TRUE(EntityExtension::ShowEntity(EntityData(-1, 45002)));
    stage.Step(0);
    EXPECT_THAT(log, HasSubstr("Assets/GameMain/Entities/Enemy/Unmade.xml"));
}

}  // namespace
}  // namespace orv
