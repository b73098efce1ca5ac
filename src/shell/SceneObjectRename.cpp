/*
 * Renames the children of its node by position or by the sprite they show, and logs a block of
 * generated id text.
 */
#include "shell/SceneObjectRename.h"

#include "engine/Controls.h"
#include "engine/Log.h"

namespace orv {
namespace {

const SpriteRenderer* FirstRenderer(const Node& node) {
    const auto renderers = node.GetAllInChildren<SpriteRenderer>();
    return renderers.empty() ? nullptr : renderers.front();
}

}  // namespace

REGISTER_BEHAVIOUR(SceneObjectRename);

void SceneObjectRename::Rename() {
    for (int index = 0; Node * child : GetNode().Children()) child->SetName(ToText(index++));
}

void SceneObjectRename::RenameEnemy() {
    for (const Node* child : GetNode().Children()) {
        const SpriteRenderer* shown = FirstRenderer(*child);
        if (!shown) continue;
        for (const Handle<Node>& object : m_goAllObjectSet) {
            const SpriteRenderer* own = FirstRenderer(*object);
            // The search goes on after a match, so when several objects share the sprite the last
            // one's name stays.
            if (own && own->GetSprite() == shown->GetSprite()) shown->GetNode().Parent()->SetName(object->Name());
        }
    }
}

void SceneObjectRename::CopyEnemyName() {
    std::string text;
    // Ten entries make a line: 40001_100/ to 40009_100/, then 40010_100 and a line break.
    for (int number = 1; number <= 60; ++number) text += Format("{0}_100{1}", 40000 + number, number % 10 ? "/" : "\n");
    EngineLog::Error("{0}", text);
}

}  // namespace orv
