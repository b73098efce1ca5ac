/*
 * Takes the application from launch to the preload. ProcedureLaunch applies the settings in
 * OnEnter and moves on with its first update; ProcedureSplash then goes to the version check if
 * resources are updatable, and otherwise straight to the script module or the preload.
 * ProcedureUpdateHotFix starts the module's loading and waits for the success event. The changes
 * of procedure are made in OnUpdate, after the entry work is done.
 */
#include "shell/procedures/StartUpProcedures.h"

#include "common/Constant.h"
#include "common/MyGameEntry.h"
#include "common/SoundExtension.h"
#include "engine/Log.h"
#include "events/FlowEvents.h"
#include "framework/BaseComponent.h"
#include "framework/LocalizationComponent.h"
#include "framework/ResourceComponent.h"
#include "framework/SettingComponent.h"
#include "hotfix/HotFixComponent.h"
#include "shell/BuiltinDataComponent.h"
#include "shell/UIAutoFillAdaptationComponent.h"
#include "shell/procedures/ProcedureCheckVersion.h"
#include "shell/procedures/ProcedurePreload.h"

namespace orv {
namespace {

// Settles the language from the stored name, or from the current language when none is stored, and
// narrows it to the two that have texts. With nothing stored and English current, English is
// written first and then replaced by ChineseSimplified, both in the store and in the localization.
void InitLanguageSettings() {
    Language language = MyGameEntry::Localization->GetLanguage();
    const std::string stored = MyGameEntry::Setting->GetString(Constant::Setting::Language);
    if (stored.empty()) {
        MyGameEntry::Setting->SetString(Constant::Setting::Language, EnumName(language));
    } else if (const auto parsed = ParseEnum<Language>(stored)) {
        language = *parsed;
    }
    // The game has texts in the two Chinese scripts only. A stored name that cannot be read is left as it is
    // when the device speaks one of them.
    if (language != Language::ChineseSimplified && language != Language::ChineseTraditional) {
        language = Language::ChineseSimplified;
        MyGameEntry::Setting->SetString(Constant::Setting::Language, EnumName(language));
    }
    MyGameEntry::Localization->SetLanguage(language);
    Log::Info("Init language settings complete, current language is '{0}'.", language);
}

// ChineseSimplified has no case of its own: it takes the default, as does each language not named
// here.
const char* VariantOf(Language language) {
    switch (language) {
        case Language::ChineseTraditional: return "zh-tw";
        case Language::English: return "en-us";
        default: return "zh-cn";
    }
}

void InitCurrentVariant() {
    // In the editor's resource mode no variant is set at all.
    if (MyGameEntry::Base->EditorResourceMode()) return;
    MyGameEntry::Resource->SetCurrentVariant(VariantOf(MyGameEntry::Localization->GetLanguage()));
    Log::Info("Init current variant complete.");
}

void InitQualitySettings() {
    // The 5 applies until a quality level has been stored.
    MyGameEntry::MyUIFill->QualityLevel = MyGameEntry::Setting->GetInt(Constant::Setting::QualityLevel, 5);
    Log::Info("Init quality settings complete.");
}

void InitSoundSettings() {
    for (const char* group : {"Music", "Sound", "UISound"}) {
        // Only an advert mutes a group, and a game that was closed during one must not stay silent.
        SoundExtension::Mute(group, false);
        // Each group has its own key, made by putting its name into the pattern; a group without a
        // stored volume gets 1.
        const std::string volumeKey = Format(Constant::Setting::SoundGroupVolume, group);
        SoundExtension::SetVolume(group, MyGameEntry::Setting->GetFloat(volumeKey, 1));
    }
    Log::Info("Init sound settings complete.");
}

void InitScreenResolution() { Fire<RequestSetScreenResolutionEventArgs>(0); }

void InitScreenOrientation() {
    // A reference, so the assignment below changes the component itself. Its present value is the
    // fallback and is written back, so after the first start the store always holds an
    // orientation.
    int& orientation = MyGameEntry::MyUIFill->ScreenOrientation;
    orientation = MyGameEntry::Setting->GetInt("ScreenOrigin", orientation);
    MyGameEntry::Setting->SetInt("ScreenOrigin", orientation);
}

}  // namespace

void ProcedureLaunch::OnEnter() {
    MyGameEntry::BuiltinData->InitBuildInfo();
    // Has to run before InitCurrentVariant, which derives the variant from the language set here.
    InitLanguageSettings();
    InitCurrentVariant();
    InitQualitySettings();
    InitSoundSettings();
    InitScreenResolution();
    InitScreenOrientation();
    MyGameEntry::BuiltinData->InitDefaultDictionary();
}

void ProcedureLaunch::OnUpdate(float, float) { ChangeState<ProcedureSplash>(); }

void ProcedureSplash::OnUpdate(float, float) {
    // The return keeps a second change of procedure from being asked for in the same update.
    if (MyGameEntry::Resource->Mode() == ResourceMode::Updatable) return ChangeState<ProcedureCheckVersion>();
    ChangeToHotFixOrPreload();
}

void ProcedureUpdateHotFix::OnEnter() {
    // Clearing the flag and subscribing both come before the loading starts; a success reported
    // during that call would otherwise be lost or wiped out.
    m_changeToPreload = false;
    Subscribe<UpdateHotFixStatusEventArgs>([this](const UpdateHotFixStatusEventArgs& e) {
        // Any other status leaves the flag alone, and the procedure goes on waiting.
        if (e.Status == UpdateHotFixStatus::Success) m_changeToPreload = true;
    });
    MyGameEntry::MyHotFix->InitiaHotFixConponent();
}

void ProcedureUpdateHotFix::OnUpdate(float, float) {
    if (m_changeToPreload) ChangeState<ProcedurePreload>();
}

}  // namespace orv
