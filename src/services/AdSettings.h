#pragma once

#include <boost/describe/class.hpp>
#include <map>
#include <string>

namespace orv {

/// The section "Ads" of the configuration: the game's accounts at the ad networks. The house advert needs none.
struct AdSettings {
    std::string AppIDAndroid, AppIDIOS, AppKey;
    /// Placement ids by label. A label without one is its own id.
    std::map<std::string, std::string> Placements;
    /// Of the second network.
    std::string AndroidGameID, IosGameID;
};
BOOST_DESCRIBE_STRUCT(AdSettings, (), (AppIDAndroid, AppIDIOS, AppKey, Placements, AndroidGameID, IosGameID))

}  // namespace orv
