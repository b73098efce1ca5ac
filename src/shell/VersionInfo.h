#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Enum.h"

namespace orv {

/// What the installed package knows about updates.
struct BuildInfo {
    std::string GameResourcesVersion;
    std::string AndroidAppUpdateResourceUrl;
    std::string IOSAppUpdateResourceUrl;
};
BOOST_DESCRIBE_STRUCT(BuildInfo, (), (GameResourcesVersion, AndroidAppUpdateResourceUrl, IOSAppUpdateResourceUrl))

/// The remote version record: which application and resources are current, and which features are on.
struct VersionInfo {
    bool TestMode = false;
    bool DebugMode = false;
    bool EnableTapLogin = false;
    bool EnableTapTapAntiAddiction = false;
    bool EnableCDKey = false;
    bool ForceGameUpdate = false;
    std::string LatestGameVersion;
    int InternalResourceVersion = 0;
    std::string UpdateTip;
    std::string GameResourcesUpdateUrl;
    std::string ApplicationDownLoadUrl;
    std::string CommunityURL;
    std::string UserData;
    int VersionListLength = 0;
    int VersionListHashCode = 0;
    int VersionListZipLength = 0;
    int VersionListZipHashCode = 0;
};
BOOST_DESCRIBE_STRUCT(VersionInfo, (),
                      (TestMode, DebugMode, EnableTapLogin, EnableTapTapAntiAddiction, EnableCDKey, ForceGameUpdate,
                       LatestGameVersion, InternalResourceVersion, UpdateTip, GameResourcesUpdateUrl,
                       ApplicationDownLoadUrl, CommunityURL, UserData, VersionListLength, VersionListHashCode,
                       VersionListZipLength, VersionListZipHashCode))

/// How the installed application compares with the latest: unknown, the same, older or newer.
BOOST_DEFINE_ENUM_CLASS(ApplicationVersionStatus, Null, VersionIsUpdated, VersionNeedUpdate, VersionOverStep);

/// The record that the version check received. None before its answer, and always unless resources are updatable.
const std::optional<VersionInfo>& CurrentVersionInfo();

}  // namespace orv
