#pragma once

#include <functional>
#include <string>

#include "framework/ProcedureComponent.h"

namespace orv {

/// The rows of the Scene table. Each has a procedure of its own.
enum class SceneId { Login = 1, SelectHero = 2, Main = 3 };

/// The base of the game's procedures. From launch they run: Launch, Splash, CheckVersion and UpdateResource (with
/// updatable resources), UpdateHotFix (with the script module), Preload, InitGameData; and from then on ChangeScene
/// and the three scene procedures in turn.
class ProcedureBase : public Procedure {
public:
    // Kept though nothing calls it: each procedure answers it, but the dialogs do not ask yet.
    /// Whether it runs before forms can be opened.
    virtual bool UseNativeDialog() const { return false; }

protected:
    /// Puts a question with one button. Title and message are dictionary keys.
    static void ShowNotice(std::string title, std::string message, std::function<void()> onConfirm);
    /// The notice about game files that cannot be used. Its button quits.
    static void ShowDamagedFilesNotice();
    /// The notice about a scene that cannot be shown. Its button restarts.
    static void OfferRestart();
    static void Quit();

    /// Goes on from the point where the resources are current.
    void ChangeToHotFixOrPreload();
    void ChangeScene(SceneId scene);
};

/// Adds every procedure of the game, with ProcedureLaunch as the entrance.
void AddGameProcedures(ProcedureComponent& procedures);

}  // namespace orv
