#include "engine/Binder.h"
#include "engine/Display.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "framework/Application.h"

namespace orv {

/// How large a picture is: the game's reference screen, the screen as it is shown, or `pixelSize`.
BOOST_DEFINE_ENUM_CLASS(CaptureSize, CameraSize, ScreenResolution, FixedSize);

/// The J key saves a picture of the screen under the data folder. Each run numbers its pictures from 1.
class CameraCapture : public Behaviour {
    BIND_MEMBERS(Behaviour, savePath, UseScreenCapture, captureSize, pixelSize, fileName)

    void OnFrame() override {
        // While a field is being typed in, J is a letter.
        const Input& input = Stage::Current().GetInput();
        if (!input.WasKeyPressed(Key::J) || input.Focus()) return;
        Log::Info("{0}", 123123123);
        saveCapture();
    }

    void saveCapture() {
        const auto file = Application::Instance().Options().DataFolder / Format("{0}{1}.png", savePath, fileName++);
        Display* display = Display::Current();
        if (!display) return;
        std::filesystem::create_directories(file.parent_path());
        display->SavePng(Stage::Current(), file, PictureSize());
    }

    /// None for the screen's own.
    std::optional<Vec2> PictureSize() const {
        if (UseScreenCapture || captureSize == CaptureSize::ScreenResolution) return std::nullopt;
        return captureSize == CaptureSize::FixedSize ? pixelSize : ScreenSize;
    }

    std::string savePath = "Assets/";
    /// Takes the screen as it is, whatever captureSize says.
    bool UseScreenCapture = true;
    CaptureSize captureSize = CaptureSize::CameraSize;
    Vec2 pixelSize;
    /// The number of the next picture.
    int fileName = 1;
};
REGISTER_BEHAVIOUR(CameraCapture);

}  // namespace orv
