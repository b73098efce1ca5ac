/*
 * Takes entities through loading, showing, updating, hiding and recycling, and checks the order in
 * which their hooks run. The component creates the Puppets itself from a class name, so they write
 * their calls to a shared list, which the fixture clears and the tests empty as they read it. A
 * first show needs a step of the stage to finish loading, and a hidden entity can be reused after
 * a later step. That is why the tests step between a request and what they expect of it.
 */
#include "framework/EntityComponent.h"

#include <gmock/gmock.h>

#include "engine/Assets.h"
#include "engine/Binder.h"
#include "engine/Stage.h"
#include "framework/BaseComponent.h"
#include "support/TemporaryFolder.h"

namespace orv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct BellEventArgs : Event<BellEventArgs> {};

std::vector<std::string> s_calls;

class Puppet : public EntityLogic {
public:
    std::function<void()> EachUpdate;

private:
    void Note(std::string_view call) { s_calls.push_back(Format("{0} {1}", call, Id())); }

    void OnInit(const UserData&) override { Note("init"); }
    void OnShow(const UserData&) override {
        Note("show");
        // Runs at every show. A pooled Puppet has subscribed twice by its second show, yet one
        // bell gives a single "bell 2", so the first subscription must have ended with the first
        // use.
        Subscribe<BellEventArgs>([this] { Note("bell"); });
    }
    void OnUpdate(float, float) override {
        if (EachUpdate) EachUpdate();
    }
    void OnHide(bool, const UserData& userData) override { Note(userData.Is(7) ? "hide with 7" : "hide"); }
    void OnRecycle() override { Note("recycle"); }
    void OnAttachTo(EntityLogic&, Node&, const UserData&) override { Note("attach"); }
    void OnDetachFrom(EntityLogic&, const UserData&) override { Note("detach"); }
};
REGISTER_BEHAVIOUR(Puppet);

class Entities : public testing::Test {
protected:
    Entities() {
        folder.Write("Assets/Puppet.xml", R"(<Node><Node name="Hand"/></Node>)");
        Assets::SetRoots({folder.Path(), Assets::PackageRoot()});
        s_calls.clear();
    }
    // This body runs before the members are destroyed, so the asset roots stop naming the folder
    // while it still exists.
    ~Entities() override { Assets::SetRoots({Assets::PackageRoot()}); }

    void Show(int id) { entities.ShowEntity({id, "Puppet", "Assets/Puppet.xml", "Toys"}); }
    Puppet& ShowAndLoad(int id) {
        Show(id);
        stage.Step(0);
        // The step before this has to finish the load. The cast to a reference throws if the
        // entity is of another class.
        return dynamic_cast<Puppet&>(*entities.GetEntity(id));
    }
    static std::vector<std::string> Calls() { return std::exchange(s_calls, {}); }

    // The order of these members matters: `base` and `entities` refer into the world of `stage`,
    // so the stage must be built before them.
    TemporaryFolder folder;
    EventBus bus;
    Stage stage;
    BaseComponent& base = stage.World().Add<BaseComponent>();
    EntityComponent& entities = stage.World().Add<EntityComponent>();
};

TEST_F(Entities, AFirstShowComesLaterAndAPooledOneAtOnce) {
    Show(1);
    EXPECT_TRUE(entities.IsLoadingEntity(1));
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_THROW(Show(1), Error);

    stage.Step(0);
    EntityLogic* first = entities.GetEntity(1);
    const Handle<EntityLogic> handle = first;
    EXPECT_TRUE(first->IsActive());
    entities.HideEntity(1, 7);
    EXPECT_FALSE(first->IsActive());
    EXPECT_THAT(Calls(), ElementsAre("init 1", "show 1", "hide with 7 1"));

    // This step recycles the hidden entity, so the next show takes the pooled object at once:
    // "recycle 1" is followed by "show 2" without another init.
    stage.Step(0);
    Show(2);
    Fire<BellEventArgs>();
    EXPECT_EQ(entities.GetEntity(2), first);
    // The same object now serves entity 2, but a handle taken while it was entity 1 is empty.
    EXPECT_FALSE(handle);
    EXPECT_THAT(Calls(), ElementsAre("recycle 1", "show 2", "bell 2"));
}

TEST_F(Entities, AnUpdateMayHideAnyoneAndIsNotReusedUnderItsFeet) {
    Puppet &first = ShowAndLoad(1), &second = ShowAndLoad(2);
    second.EachUpdate = [] { ADD_FAILURE() << "A hidden entity was updated."; };
    first.EachUpdate = [&] {
        entities.HideEntity(1);
        entities.HideEntity(2);
        // Both Puppets are hidden but not yet recycled here, so entity 3 finds no free object and
        // has to load.
        Show(3);
    };
    Calls();

    stage.Step(0);
    EXPECT_THAT(Calls(), ElementsAre("hide 1", "hide 2"));
    EXPECT_TRUE(entities.IsLoadingEntity(3));
}

TEST_F(Entities, HidingCancelsALoad) {
    Show(1);
    entities.HideEntity(1);
    stage.Step(0);
    Show(2);
    entities.HideAllLoadingEntities();
    stage.Step(0);
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(Entities, AMissingTemplateOrClassIsReported) {
    Listener listener;
    std::vector<int> failed;
    listener.Subscribe<ShowEntityFailureEventArgs>(
        [&](const ShowEntityFailureEventArgs& e) { failed.push_back(e.EntityId); });

    entities.ShowEntity({1, "Puppet", "Assets/Missing.xml", "Toys"});
    entities.ShowEntity({2, "Nobody", "Assets/Puppet.xml", "Toys"});
    ShowAndLoad(3);
    EXPECT_THAT(failed, ElementsAre(1, 2));
    // Entities 1 and 2 came to nothing, so the single node in the group belongs to entity 3.
    EXPECT_EQ(stage.World().Child("Entities/Toys").Children().size(), 1u);
}

TEST_F(Entities, AttachedEntitiesAreHiddenWithTheirOwner) {
    Puppet &owner = ShowAndLoad(1), &child = ShowAndLoad(2);
    Calls();
    entities.AttachEntity(2, 1, "Hand");
    EXPECT_EQ(child.GetNode().Parent(), owner.GetNode().Find("Hand"));
    // The owner cannot hang from its own child, which would close a circle.
    EXPECT_THROW(entities.AttachEntity(1, 2), Error);

    entities.HideEntity(1);
    // The child is detached and hidden before its owner, and its node ends up beside the owner's
    // instead of under the hand.
    EXPECT_THAT(Calls(), ElementsAre("attach 2", "detach 2", "hide 2", "hide 1"));
    EXPECT_EQ(child.GetNode().Parent(), owner.GetNode().Parent());
}

}  // namespace
}  // namespace orv
